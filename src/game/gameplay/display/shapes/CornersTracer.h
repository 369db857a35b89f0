#pragma once

#include "game/gameplay/display/shapes/Tracer.h"

namespace game {

/// A shape of a few corners, each as far from the release point as the press point.
class CornersTracer : public Tracer {
public:
    using Corners = std::vector<runtime::Point> (*)(runtime::Point center, double radius);

    CornersTracer(std::shared_ptr<runtime::Container> container, Corners corners)
        : Tracer(std::move(container)), m_corners(corners)
    {
    }

    std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const override;

protected:
    void outline(runtime::Graphics& preview, runtime::Point center, double radius) const override;

private:
    Corners m_corners;
};

} // namespace game
