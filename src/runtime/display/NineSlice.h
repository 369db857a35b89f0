#pragma once

#include "runtime/display/Node.h"

#include <array>

namespace runtime {

class Surface;

/// Shows a picture at any size: its corners keep their size, its edges stretch one way and its centre both ways.
class NineSlice : public Node {
public:
    /// `grid` is the centre, in the picture's units; with an empty one all of the picture stretches.
    NineSlice(const Surface& picture, const Rect& grid);

    /// Corners shrink only where they would overlap.
    void setSize(double width, double height);
    void setWidth(double width) override { setSize(width, m_size.y); }
    void setHeight(double height) override { setSize(m_size.x, height); }

    Rect contentBounds() const override { return {0, 0, m_size.x, m_size.y}; }
    void paint(Painter& painter) const override;

private:
    /// Row by row; null where a slice has no pixels.
    std::array<std::shared_ptr<const Surface>, 9> m_slices;
    Point m_firstCorner;
    Point m_lastCorner;
    Point m_size;
};

} // namespace runtime
