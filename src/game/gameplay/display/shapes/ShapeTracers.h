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

/// A circle of 101 points around the release point, through the press point.
class CircleTracer : public Tracer {
public:
    using Tracer::Tracer;
    std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const override;

protected:
    void outline(runtime::Graphics& preview, runtime::Point center, double radius) const override;
};

/// An upright square whose corners lie as far from its centre as the press point.
class SquareTracer : public Tracer {
public:
    using Tracer::Tracer;
    std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const override;
    static std::vector<runtime::Point> corners(runtime::Point center, double radius);

protected:
    void outline(runtime::Graphics& preview, runtime::Point center, double radius) const override;
};

/// An equilateral triangle, tip up, whose corners lie as far from its centre as the press point.
class TriangleTracer : public Tracer {
public:
    using Tracer::Tracer;
    std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const override;
    static std::vector<runtime::Point> corners(runtime::Point center, double radius);

protected:
    void outline(runtime::Graphics& preview, runtime::Point center, double radius) const override;
};

} // namespace game
