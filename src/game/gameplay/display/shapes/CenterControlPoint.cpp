/*
 * Draws a round handle and, while it is held, dispatches a move event on the stage's frames. A
 * press remembers the stage and starts listening; a release over the handle or its destruction
 * stops that. The handle does not move itself: its listener reads the pointer and places it.
 */
#include "game/gameplay/display/shapes/CenterControlPoint.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace game {

using runtime::Event;
using runtime::Graphics;
using runtime::Path;
using runtime::PointerEvent;

namespace {

constexpr runtime::Rgb CENTER_COLOR = 0x5080FF;
constexpr runtime::LineStyle INK{.width = 1, .color = {0x000000}};

Path disc(double radius)
{
    return Path::ellipse({-radius, -radius, 2 * radius, 2 * radius});
}

} // namespace

CenterControlPoint::CenterControlPoint()
{
    Graphics art;
    art.fill(disc(10), runtime::Color{CENTER_COLOR});
    art.stroke(disc(3), INK);
    // Four ticks run from 4 to 6 units out, just beyond the ring of radius 3.
    for (const runtime::Point direction : {runtime::Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        art.stroke(Path::line(direction * 4, direction * 6), INK);
    addChild(std::make_shared<runtime::Shape>(std::move(art)));
    addListener(PointerEvent::PRESS, this, &CenterControlPoint::onPress);
}

CenterControlPoint::~CenterControlPoint()
{
    listen(false);
}

void CenterControlPoint::onPress(runtime::Event& event)
{
    // A press that went on to the stage would end the shape being transformed.
    event.stopPropagation();
    // Remembered so that the frame listener can be taken off this same stage later, even once the
    // handle has left it.
    m_stage = stage();
    m_frames = 0;
    listen(true);
}

void CenterControlPoint::onFrame()
{
    if (++m_frames % PERIOD == 0)
        dispatch(MOVE_CENTER_POINT);
}

void CenterControlPoint::onRelease()
{
    listen(false);
}

void CenterControlPoint::listen(bool held)
{
    // Only a release over the handle itself ends its drag.
    removeListener(PointerEvent::RELEASE, this, &CenterControlPoint::onRelease);
    // Both listeners come off before any go on, so a second press with no release between leaves
    // one of each.
    if (const auto stage = m_stage.lock())
        stage->removeListener(Event::ENTER_FRAME, this, &CenterControlPoint::onFrame);
    if (!held)
        return;
    addListener(PointerEvent::RELEASE, this, &CenterControlPoint::onRelease);
    if (const auto stage = m_stage.lock())
        stage->addListener(Event::ENTER_FRAME, this, &CenterControlPoint::onFrame);
}

} // namespace game
