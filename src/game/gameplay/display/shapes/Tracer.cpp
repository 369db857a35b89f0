/*
 * Follows one press and drag on a container and reports its two ends in the container's own
 * coordinates. begin() adds a preview and waits for a press, which swaps its own listener for a
 * frame and a release listener. Frames redraw the preview at the pointer; the release tidies up
 * and calls back. The container is held weakly, so begin() does nothing once it is gone.
 */
#include "game/gameplay/display/shapes/Tracer.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <numbers>

namespace game {

using runtime::Event;
using runtime::Point;
using runtime::PointerEvent;

namespace {

constexpr runtime::Rgb PREVIEW_COLOR = 0xC0C0C0;

} // namespace

Tracer::Tracer(std::shared_ptr<runtime::Container> container) : m_container(container) {}

Tracer::~Tracer()
{
    stopListening();
}

void Tracer::begin(Traced traced)
{
    const auto container = m_container.lock();
    if (!container)
        return;
    // A trace still under way is abandoned here: its preview goes, and its callback is replaced
    // without being called.
    stopListening();
    m_traced = std::move(traced);
    m_preview = std::make_shared<runtime::Shape>();
    // The preview lies under the pointer, so it must not become the target of the press or release
    // itself.
    m_preview->setTakesInput(false);
    container->addChild(m_preview);
    container->addListener(PointerEvent::PRESS, this, &Tracer::onPress);
}

void Tracer::onPress()
{
    const auto container = m_container.lock();
    m_press = pointer();
    container->removeListener(PointerEvent::PRESS, this, &Tracer::onPress);
    container->addListener(Event::ENTER_FRAME, this, &Tracer::onFrame);
    container->addListener(PointerEvent::RELEASE, this, &Tracer::onRelease);
}

void Tracer::onFrame()
{
    const Point center = pointer();
    auto& preview = m_preview->graphics();
    preview.clear();
    const runtime::LineStyle style{.width = 1, .color = {PREVIEW_COLOR}};
    preview.stroke(runtime::Path::line(m_press, center), style);
    outline(preview, center, (m_press - center).length());
}

void Tracer::onRelease()
{
    const Point release = pointer();
    // Listeners and preview go first, and the callback is emptied before it runs, so it may call
    // begin() again without its new trace being wiped.
    stopListening();
    if (auto traced = std::exchange(m_traced, nullptr))
        traced(m_press, release);
}

void Tracer::stopListening()
{
    if (const auto container = m_container.lock()) {
        container->removeListener(PointerEvent::PRESS, this, &Tracer::onPress);
        container->removeListener(Event::ENTER_FRAME, this, &Tracer::onFrame);
        container->removeListener(PointerEvent::RELEASE, this, &Tracer::onRelease);
    }
    // Emptied as it is taken, so a repeated call, such as the destructor's after a release, finds
    // nothing to remove.
    if (const auto preview = std::exchange(m_preview, nullptr))
        preview->removeFromParent();
}

Point Tracer::pointer() const
{
    const auto container = m_container.lock();
    // Off the stage there is no pointer to ask, and the origin is returned instead.
    const auto* stage = container ? container->stage() : nullptr;
    return stage ? container->globalToLocal(stage->pointerPosition()) : Point{};
}

void strokePolygon(runtime::Graphics& graphics, const std::vector<Point>& corners)
{
    if (corners.empty())
        return;
    runtime::Path path;
    path.moveTo(corners.front());
    // The first corner comes up twice, a piece of no length; close() then joins the last corner to
    // it.
    for (const Point corner : corners)
        path.lineTo(corner);
    path.close();
    graphics.stroke(std::move(path), {.width = 1, .color = {PREVIEW_COLOR}});
}

Point around(Point center, double radius, double radians)
{
    return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace game
