/*
 * Draws a two-zone handle and turns a held press into a stream of events. A press on the inner
 * disc first sets the move flag, then reaches the handle's own listener, which starts listening to
 * the stage. While held, frames dispatch either the move or the rotate event according to that
 * flag. The release on the stage ends the hold and resets the flag for the next press.
 */
#include "game/gameplay/display/shapes/VertexControlPoint.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace game {

using runtime::Event;
using runtime::Graphics;
using runtime::Path;
using runtime::PointerEvent;

namespace {

constexpr runtime::Rgb TURN_COLOR = 0x5577FF;
constexpr runtime::Rgb RESIZE_COLOR = 0xFFFF55;
constexpr runtime::LineStyle INK{.width = 1, .color = {0x000000}};

Path disc(double radius)
{
    return Path::ellipse({-radius, -radius, 2 * radius, 2 * radius});
}

} // namespace

VertexControlPoint::VertexControlPoint() : m_inner(std::make_shared<runtime::Container>())
{
    addChild(std::make_shared<runtime::Shape>(Graphics().fill(disc(25), runtime::Color{TURN_COLOR})));
    // The inner disc lies above the outer one in a container of its own, so that its presses can
    // be told from those on the ring around it.
    m_inner->addChild(std::make_shared<runtime::Shape>(Graphics().fill(disc(10), runtime::Color{RESIZE_COLOR})));
    addChild(m_inner);
    auto square = std::make_shared<runtime::Shape>(Graphics().stroke(Path::rectangle({-4, -4, 8, 8}), INK));
    // The square covers the middle of the inner disc; without input it leaves presses there to the
    // disc.
    square->setTakesInput(false);
    addChild(square);
    m_inner->addListener(PointerEvent::PRESS, this, &VertexControlPoint::onInnerPress);
    addListener(PointerEvent::PRESS, this, &VertexControlPoint::onPress);
}

VertexControlPoint::~VertexControlPoint()
{
    // A handle destroyed while held must not stay registered with the stage.
    listenToStage(false);
}

void VertexControlPoint::onInnerPress()
{
    m_move = true;
}

void VertexControlPoint::onPress(runtime::Event& event)
{
    // The press belongs to the handle: the stage must not take it as the end of the shape.
    event.stopPropagation();
    // The stage is remembered because the handle may have left it by the time the listeners are
    // removed.
    m_stage = stage();
    // Further presses do not restart the hold; onRelease puts this listener back.
    removeListener(PointerEvent::PRESS, this, &VertexControlPoint::onPress);
    m_frames = 0;
    listenToStage(true);
}

void VertexControlPoint::onFrame()
{
    // With PERIOD at 1 the remainder is 0 on each frame, so each one dispatches; at 3 it would be
    // frames 3, 6, 9.
    if (++m_frames % PERIOD == 0)
        dispatch(m_move ? MOVE_CONTROL_POINT : ROTATE_CONTROL_POINT);
}

void VertexControlPoint::onRelease()
{
    listenToStage(false);
    addListener(PointerEvent::PRESS, this, &VertexControlPoint::onPress);
    m_move = false;
}

void VertexControlPoint::listenToStage(bool listen)
{
    const auto stage = m_stage.lock();
    if (!stage)
        return;
    // Removing first keeps a repeated call from registering the handlers twice, and serves as the
    // whole work when listen is false.
    stage->removeListener(Event::ENTER_FRAME, this, &VertexControlPoint::onFrame);
    stage->removeListener(PointerEvent::RELEASE, this, &VertexControlPoint::onRelease);
    if (listen) {
        stage->addListener(Event::ENTER_FRAME, this, &VertexControlPoint::onFrame);
        stage->addListener(PointerEvent::RELEASE, this, &VertexControlPoint::onRelease);
    }
}

} // namespace game
