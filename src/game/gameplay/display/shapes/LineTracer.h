#pragma once

#include "game/gameplay/display/shapes/Tracer.h"

namespace game {

/// A line from the press point to the release point.
class LineTracer : public Tracer {
public:
    using Tracer::Tracer;
    std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const override;

protected:
    void outline(runtime::Graphics&, runtime::Point, double) const override {}
};

} // namespace game
