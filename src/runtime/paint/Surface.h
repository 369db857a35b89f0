#pragma once

#include "runtime/paint/Scene.h"
#include "runtime/paint/Style.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class QImage;

namespace runtime {

/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

/// A picture of 32-bit pixels with alpha. Whoever shows the same pixels shares one through a `std::shared_ptr`.
class Surface : public Artwork, public Drawable {
public:
    static constexpr int MAX_SIDE = 8192;

    /// What a picture from outside may cost.
    struct Limits {
        std::size_t bytes = 8 << 20;
        int side = 4096;
    };

    /// Sides are kept within 1 and `MAX_SIDE` pixels. A `density` above 1 keeps that many pixels per unit each way, so
    /// that captured art stays sharp in a large window; sizes and coordinates are in units all the same.
    Surface(int width, int height, Argb fill = 0, int density = 1);
    explicit Surface(QImage image);
    ~Surface() override;

    /// Reads a PNG or JPEG picture; throws `std::runtime_error` when it is neither, is broken or is too large.
    static std::shared_ptr<Surface> decode(std::string_view bytes, const Limits& limits);
    /// As `decode`, but one of the callbacks tells the outcome, never inside this call. Give them owners with `bound`.
    static void decodeLater(std::string bytes, const Limits& limits,
                            std::function<void(std::shared_ptr<Surface>)> onDecoded,
                            std::function<void(const std::string&)> onFailed);
    /// One pixel per unit, over white; `quality` runs from 0 to 100.
    std::string encodeJpeg(int quality = 80) const;
    /// Every pixel, whatever the density.
    std::string encodePng() const;

    int width() const;
    int height() const;
    int density() const { return m_density; }
    Rect rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    /// 0 outside the picture.
    Argb pixel(int x, int y) const;

    void fill(Argb color);
    void clear() { fill(0); }
    /// Draws the source smoothed, from its own origin. A transform that is flat or not finite draws nothing.
    void draw(const Drawable& source, const Matrix& matrix = {}, const ColorTransform& colors = {},
              Blend blend = Blend::Normal);
    /// The same for a picture. Upright, in one flat colour, it allocates nothing: brushes stamp by the thousand.
    void draw(const Surface& source, const Matrix& matrix = {}, const ColorTransform& colors = {},
              Blend blend = Blend::Normal);

    void paint(Painter& painter) const override;
    Rect paintedArea() const override { return rect(); }
    Revision revision() const override;
    std::optional<Rect> changedSince(Revision revision) const override;
    void describe(Scene& scene) const override { scene.add(*this); }

    /// For the runtime's own painting.
    const QImage& image() const { return *m_image; }

private:
    /// What was drawn, in pixels, between one reading of the revision and the next.
    struct Change {
        Revision before;
        Rect pixels;
    };

    void touch(const Rect& pixels);

    std::unique_ptr<QImage> m_image;
    int m_density = 1;
    Revision m_revision = nextRevision();
    mutable bool m_revisionRead = true;
    std::deque<Change> m_changes;
};

} // namespace runtime
