#pragma once

namespace game {

/// Whatever an outline can be traced into.
class IPolygonTracer {
public:
    virtual ~IPolygonTracer() = default;

    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void clear() = 0;
};

} // namespace game
