#pragma once

#include "game/gameplay/display/shapes/Tracer.h"

namespace game {

/// A circle of 101 points around the release point, through the press point.
class CircleTracer : public Tracer {
public:
    using Tracer::Tracer;
    std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const override;

protected:
    void outline(runtime::Graphics& preview, runtime::Point center, double radius) const override;
};

} // namespace game
