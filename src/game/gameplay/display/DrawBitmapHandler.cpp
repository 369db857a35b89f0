/*
 * Runs one picture placement at a time, with listeners on the container standing for its state:
 * waiting for a press, dragging, or idle. A press pins the picture at the pointer, the frames that
 * follow stretch it, and the release takes it off the display and raises the end event. The
 * container is held weakly, so once it is gone no listeners are changed.
 */
#include "game/gameplay/display/DrawBitmapHandler.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

using runtime::Event;
using runtime::PointerEvent;

DrawBitmapHandler::~DrawBitmapHandler()
{
    cancel();
}

void DrawBitmapHandler::setCanvas(std::shared_ptr<runtime::Container> canvas)
{
    // Must come before the container is replaced, because `listen` removes listeners from the one
    // held now.
    cancel();
    m_canvas = canvas;
}

void DrawBitmapHandler::execute(std::shared_ptr<runtime::Bitmap> bitmap)
{
    cancel();
    m_bitmap = std::move(bitmap);
    listen(true, false);
}

void DrawBitmapHandler::cancel()
{
    listen(false, false);
    if (m_bitmap)
        m_bitmap->removeFromParent();
}

void DrawBitmapHandler::onPress()
{
    const auto canvas = m_canvas.lock();
    const auto* stage = canvas ? canvas->stage() : nullptr;
    if (!stage)
        return;
    const runtime::Point press = canvas->globalToLocal(stage->pointerPosition());
    m_initialx = static_cast<int>(std::trunc(press.x));
    m_initialy = static_cast<int>(std::trunc(press.y));
    m_bitmapWidth = m_bitmap->contentBounds().width;
    m_bitmapHeight = m_bitmap->contentBounds().height;
    m_bitmap->setPosition({static_cast<double>(m_initialx), static_cast<double>(m_initialy)});
    // At scale zero nothing shows until the first frame has measured the drag.
    m_bitmap->setScale(0, 0);
    canvas->addChild(m_bitmap);
    listen(false, true);
}

void DrawBitmapHandler::onFrame()
{
    const auto canvas = m_canvas.lock();
    if (!canvas || !canvas->stage())
        return;
    const runtime::Point pointer = canvas->globalToLocal(canvas->stage()->pointerPosition());
    // A picture 200 wide, pressed at x 50 with the pointer at 150, gets a scale of 0.5. A pointer
    // left of the press gives a negative scale, which mirrors the picture.
    m_bitmap->setScale((pointer.x - m_initialx) / m_bitmapWidth, (pointer.y - m_initialy) / m_bitmapHeight);
}

void DrawBitmapHandler::onRelease()
{
    listen(false, false);
    // Leaving the display does not touch position or scales, so listeners to the event below can
    // still read the placement.
    m_bitmap->removeFromParent();
    dispatch(END_DRAW_BITMAP);
}

void DrawBitmapHandler::listen(bool press, bool drag)
{
    const auto canvas = m_canvas.lock();
    if (!canvas)
        return;
    canvas->removeListener(PointerEvent::PRESS, this, &DrawBitmapHandler::onPress);
    canvas->removeListener(Event::ENTER_FRAME, this, &DrawBitmapHandler::onFrame);
    canvas->removeListener(PointerEvent::RELEASE, this, &DrawBitmapHandler::onRelease);
    if (press)
        canvas->addListener(PointerEvent::PRESS, this, &DrawBitmapHandler::onPress);
    if (drag) {
        canvas->addListener(Event::ENTER_FRAME, this, &DrawBitmapHandler::onFrame);
        canvas->addListener(PointerEvent::RELEASE, this, &DrawBitmapHandler::onRelease);
    }
}

} // namespace game
