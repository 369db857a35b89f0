/*
 * Leaves size, hit area and drawing to the vector art it holds, and adds a place in the display
 * tree.
 */
#pragma once

#include "runtime/display/Node.h"
#include "runtime/paint/Graphics.h"

namespace runtime {

/// A node that shows vector art.
class Shape : public Node {
public:
    explicit Shape(Graphics graphics = {}) : m_graphics(std::move(graphics)) {}

    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

    Rect contentBounds() const override { return m_graphics.bounds(); }
    bool contentContains(Point point) const override { return m_graphics.contains(point); }
    // The art is added in place of the node, so `Node::paint` has no part in showing it.
    void describe(Scene& scene) const override { scene.add(m_graphics); }

private:
    Graphics m_graphics;
};

} // namespace runtime
