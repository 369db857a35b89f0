#pragma once

#include "runtime/display/Node.h"
#include "runtime/paint/Surface.h"

namespace runtime {

/// A node that shows a shared picture, smoothed, and is hit on its whole rectangle however transparent.
class Bitmap : public Node {
public:
    explicit Bitmap(std::shared_ptr<Surface> surface = nullptr) : m_surface(std::move(surface)) {}

    /// Null while it shows nothing.
    const std::shared_ptr<Surface>& surface() const { return m_surface; }
    void setSurface(std::shared_ptr<Surface> surface) { m_surface = std::move(surface); }

    Rect contentBounds() const override { return m_surface ? m_surface->rect() : Rect{}; }
    void describe(Scene& scene) const override
    {
        if (m_surface)
            scene.add(*m_surface);
    }

private:
    std::shared_ptr<Surface> m_surface;
};

} // namespace runtime
