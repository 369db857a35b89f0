#pragma once

#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"

#include <memory>
#include <vector>

class QImage;

namespace runtime {

class Drawable;
class Surface;

/// Keeps a picture up to date with a drawable, repainting only what changed, from cached rasters.
///
/// It finds changes by comparing each scene with the one before, so nothing has to report them.
class Renderer {
public:
    explicit Renderer(Rgb background = 0xFFFFFF);
    ~Renderer();

    /// Sets the picture's size in pixels, and how many of them make one unit of the drawable.
    void resize(int width, int height, double scale = 1);
    /// Gives the rectangles of pixels that it repainted: none when nothing changed.
    std::vector<Rect> render(const Drawable& root);
    /// Has the next `render` repaint everything.
    void invalidate();

    std::shared_ptr<Surface> snapshot() const;
    /// How many pixels of artwork were painted into rasters so far.
    std::uint64_t rasterisedPixels() const;
    /// For the window.
    const QImage& image() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace runtime
