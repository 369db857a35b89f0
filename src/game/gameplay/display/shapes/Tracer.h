#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace runtime {
class Container;
class Graphics;
class Shape;
} // namespace runtime

namespace game {

/// Traces one shape by a press and a drag on a container, previewing it centred on the pointer.
class Tracer : public runtime::EventDispatcher {
public:
    /// The press point, on the outline, and the release point, the centre.
    using Traced = std::function<void(runtime::Point press, runtime::Point release)>;

    explicit Tracer(std::shared_ptr<runtime::Container> container);
    ~Tracer() override;

    /// Waits for a press, and calls back once at the release.
    void begin(Traced traced);
    /// The points of the shape traced from `press` to `release`.
    virtual std::vector<runtime::Point> points(runtime::Point press, runtime::Point release) const = 0;

    const runtime::Weak<runtime::Container>& displayObjectContainer() const { return m_container; }

protected:
    /// The preview's outline around the centre, whose distance from the press point is `radius`.
    virtual void outline(runtime::Graphics& preview, runtime::Point center, double radius) const = 0;

private:
    void onPress();
    void onFrame();
    void onRelease();
    void stopListening();
    runtime::Point pointer() const;

    runtime::Weak<runtime::Container> m_container;
    std::shared_ptr<runtime::Shape> m_preview;
    runtime::Point m_press;
    Traced m_traced;
};

/// Closes an outline through the points.
void strokePolygon(runtime::Graphics& graphics, const std::vector<runtime::Point>& corners);
/// The point at that distance and angle from the centre; angles grow clockwise, as y grows downward.
runtime::Point around(runtime::Point center, double radius, double radians);
double radians(double degrees);

} // namespace game
