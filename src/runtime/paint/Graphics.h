#pragma once

#include "runtime/paint/Path.h"
#include "runtime/paint/Scene.h"
#include "runtime/paint/Style.h"

#include <functional>
#include <memory>

namespace runtime {

class Surface;

/// Vector art: fills, lines and lettering, later ones on top. Copies share one raster until either changes.
class Graphics : public Artwork, public Drawable {
public:
    Graphics& fill(Path path, Fill fill);
    /// A line of no length with round caps leaves a dot.
    Graphics& stroke(Path path, LineStyle style);
    Graphics& write(Lettering lettering);
    /// Draws a picture, smoothed, into the rectangle; it is drawn again from its own pixels at whatever size the art is
    /// shown, so it must not change while the art holds it.
    Graphics& picture(std::shared_ptr<const Surface> picture, const Rect& target);
    /// Adds other art through a transform.
    Graphics& append(Graphics art, const Matrix& matrix = {});
    /// Adds the part of other art that lies inside a path.
    Graphics& appendClipped(Graphics art, Path clip);
    void clear();

    bool isEmpty() const { return m_marks.empty(); }
    /// Half of each line's width counts; lettering counts as its box.
    Rect bounds() const { return m_bounds; }
    /// Whether the point lies on a fill, on a line or in the box of lettering, however transparent.
    bool contains(Point point) const;

    void paint(Painter& painter) const override;
    Rect paintedArea() const override { return m_paintedArea; }
    Revision revision() const override { return m_revision; }
    void describe(Scene& scene) const override { scene.add(*this); }

private:
    struct Mark {
        std::function<void(Painter&)> paint;
        std::function<bool(Point)> contains;
    };

    Graphics& add(Mark mark, const Rect& bounds, const Rect& paintedArea);

    std::vector<std::shared_ptr<const Mark>> m_marks;
    Rect m_bounds;
    Rect m_paintedArea;
    Revision m_revision = 0;
};

} // namespace runtime
