/*
 * Hands CornersTracer a static function that turns a centre and a radius into the three corners of
 * a triangle.
 */
#pragma once

#include "game/gameplay/display/shapes/CornersTracer.h"

namespace game {

/// An equilateral triangle, tip up.
class TriangleTracer : public CornersTracer {
public:
    explicit TriangleTracer(std::shared_ptr<runtime::Container> container)
        : CornersTracer(std::move(container), &corners)
    {
    }

    static std::vector<runtime::Point> corners(runtime::Point center, double radius);
};

} // namespace game
