#pragma once

#include "game/gameplay/display/shapes/CornersTracer.h"

namespace game {

/// An upright square, corners first at 45 degrees.
class SquareTracer : public CornersTracer {
public:
    explicit SquareTracer(std::shared_ptr<runtime::Container> container) : CornersTracer(std::move(container), &corners)
    {
    }

    static std::vector<runtime::Point> corners(runtime::Point center, double radius);
};

} // namespace game
