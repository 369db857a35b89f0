/*
 * Carries a drag from the pointer to the surface. A press starts a stroke and paints its first
 * piece at once; moves heard on the stage queue further pieces in the brush, and the frame
 * listeners commit them. The release ends the stroke, but frames are listened to until a commit
 * finds nothing left. The canvas switches itself on when it first reaches a stage. A brush must be
 * set before the pointer, `moveTo`, `lineTo` or the colour transforms are used.
 */
#include "game/gameplay/display/canvas/Canvas.h"

#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/CanvasEvent.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

using runtime::Event;
using runtime::PointerEvent;

Canvas::Canvas() : m_canvasBitmap(std::make_shared<runtime::Bitmap>())
{
    setContent(std::make_shared<runtime::Container>());
    m_content->addChild(m_canvasBitmap);
    m_content->addListener(Event::ADDED_TO_STAGE, this, &Canvas::onAddedToStage);
}

Canvas::~Canvas()
{
    // During destruction this call resolves to the version in this class. It does nothing if the
    // component was already destroyed.
    destroyComponent();
}

void Canvas::draw(const runtime::Drawable& source, const runtime::Matrix& matrix, const runtime::ColorTransform* colors,
                  runtime::Blend blend)
{
    if (m_canvasBitmapData)
        m_canvasBitmapData->draw(source, matrix, colors ? *colors : runtime::ColorTransform{}, blend);
}

void Canvas::draw(const runtime::Surface& source, const runtime::Matrix& matrix, const runtime::ColorTransform* colors,
                  runtime::Blend blend)
{
    if (m_canvasBitmapData)
        m_canvasBitmapData->draw(source, matrix, colors ? *colors : runtime::ColorTransform{}, blend);
}

runtime::ColorTransform& Canvas::currentColorTransform()
{
    return m_currentBrush->colorTransform();
}

void Canvas::setCurrentColorTransform(const runtime::ColorTransform& colors)
{
    m_currentBrush->setColorTransform(colors);
}

bool Canvas::commit()
{
    // The brush paints by calling back into this canvas. False means that there is no brush or
    // that nothing was pending.
    return m_currentBrush && m_currentBrush->drawCanvas(*this);
}

void Canvas::clear()
{
    if (m_canvasBitmapData)
        m_canvasBitmapData->clear();
    // Drops queued pieces as well, or the next frame would paint them onto the emptied surface.
    // The current point goes with them, so a drag in progress leaves no more ink until the next
    // press.
    if (m_currentBrush)
        m_currentBrush->reset();
}

void Canvas::moveTo(double x, double y)
{
    m_currentBrush->moveTo(x, y);
    // Paints the first piece without waiting for a frame; `lineTo` leaves its pieces queued for a
    // later commit.
    commit();
}

void Canvas::lineTo(double x, double y)
{
    m_currentBrush->lineTo(x, y);
}

double Canvas::width() const
{
    return m_canvasBitmapData ? m_canvasBitmapData->width() : 0;
}

double Canvas::height() const
{
    return m_canvasBitmapData ? m_canvasBitmapData->height() : 0;
}

void Canvas::setSize(double width, double height)
{
    m_canvasBitmapData =
        std::make_shared<runtime::Surface>(static_cast<int>(std::trunc(width)), static_cast<int>(std::trunc(height)));
    m_canvasBitmap->setSurface(m_canvasBitmapData);
    // The new surface is already on display, so the hold is over and a later `unlock` changes
    // nothing.
    m_locked = false;
}

void Canvas::lock()
{
    if (m_locked || !m_canvasBitmapData)
        return;
    m_locked = true;
    // Drawing goes on into the real surface while the display shows this copy. `unlock` then
    // brings up everything drawn since in one step.
    auto still = std::make_shared<runtime::Surface>(m_canvasBitmapData->width(), m_canvasBitmapData->height());
    still->draw(*m_canvasBitmapData, runtime::Matrix(), runtime::ColorTransform{}, runtime::Blend::Normal);
    m_canvasBitmap->setSurface(std::move(still));
}

void Canvas::unlock()
{
    if (std::exchange(m_locked, false))
        m_canvasBitmap->setSurface(m_canvasBitmapData);
}

bool Canvas::enabled() const
{
    return m_enabled && DisplayUIComponent::enabled();
}

void Canvas::setEnabled(bool enabled)
{
    if (!m_content)
        return;
    DisplayUIComponent::setEnabled(enabled);
    // Removed first in either case, so enabling twice still leaves a single press listener.
    m_content->removeListener(PointerEvent::PRESS, this, &Canvas::onPress);
    if (enabled) {
        m_content->addListener(PointerEvent::PRESS, this, &Canvas::onPress);
    } else {
        // Works on the stage saved earlier, so it must run before `m_savedStage` is renewed below.
        // Switching off in the middle of a drag ends it without a LIFT_BRUSH event.
        listenToStage(false);
        listenToFrames(false);
        m_drawing = false;
    }
    m_savedStage = m_content->stage();
    m_enabled = enabled;
}

void Canvas::destroyComponent()
{
    if (!m_content)
        return;
    listenToFrames(false);
    // These listeners sit on the stage, not on the clip, so `removeListeners` below would not
    // reach them.
    listenToStage(false);
    m_content->removeListeners(this);
    DisplayUIComponent::destroyComponent();
}

void Canvas::onAddedToStage()
{
    m_content->removeListener(Event::ADDED_TO_STAGE, this, &Canvas::onAddedToStage);
    setEnabled(true);
}

void Canvas::onPress(const runtime::Event& event)
{
    const runtime::Point point = pointerPosition(event);
    moveTo(point.x, point.y);
    m_drawing = true;
    // Saved before `listenToStage`, which adds its listeners to this stage. Listening there keeps
    // the stroke going when the pointer leaves the canvas.
    m_savedStage = m_content->stage();
    listenToStage(true);
    listenToFrames(true);
    dispatch(CanvasEvent(CanvasEvent::DROP_BRUSH, m_currentBrush->currentPoint(), m_currentBrush->currentPoint()));
}

void Canvas::onStageMove(const runtime::Event& event)
{
    // A copy, because `lineTo` moves the brush's own point and the event needs both ends.
    const auto before = m_currentBrush->currentPoint();
    if (!before)
        return;
    const runtime::Point point = pointerPosition(event);
    // No event is raised while the pointer is nearer than the brush's spacing. The event reports
    // where the brush got to, which for a stepping brush can lie short of the pointer.
    if (m_currentBrush->lineTo(point.x, point.y))
        dispatch(CanvasEvent(CanvasEvent::MOVED_BRUSH, before, m_currentBrush->currentPoint()));
}

void Canvas::onStageRelease()
{
    // Frames stay on here, because pieces from the last moves may still be waiting for a commit.
    listenToStage(false);
    m_savedStage = m_content->stage();
    m_drawing = false;
    dispatch(CanvasEvent(CanvasEvent::LIFT_BRUSH));
}

void Canvas::onFrame()
{
    // The commit comes first so that it runs on each call. A pause in the drag commits nothing but
    // keeps the listeners, since `m_drawing` is still true.
    if (!commit() && !m_drawing)
        listenToFrames(false);
}

runtime::Point Canvas::pointerPosition(const runtime::Event& event) const
{
    // The cast is unchecked, so this may be called for pointer events only, as the press and move
    // handlers do.
    return m_content->globalToLocal(static_cast<const PointerEvent&>(event).position);
}

void Canvas::listenToStage(bool listen)
{
    const auto stage = m_savedStage.lock();
    if (!stage)
        return;
    // Removing before adding keeps one listener of each kind, even if a press arrives without a
    // release since the last one.
    stage->removeListener(PointerEvent::MOVE, this, &Canvas::onStageMove);
    stage->removeListener(PointerEvent::RELEASE, this, &Canvas::onStageRelease);
    if (listen) {
        stage->addListener(PointerEvent::MOVE, this, &Canvas::onStageMove);
        stage->addListener(PointerEvent::RELEASE, this, &Canvas::onStageRelease);
    }
}

void Canvas::listenToFrames(bool listen)
{
    if (m_listensToFrames == listen)
        return;
    m_listensToFrames = listen;
    // Committing before each repaint as well lets the ink follow the pointer at the display's own rate.
    for (const auto type : {Event::ENTER_FRAME, Event::BEFORE_PAINT}) {
        if (listen)
            m_content->addListener(type, this, &Canvas::onFrame);
        else
            m_content->removeListener(type, this, &Canvas::onFrame);
    }
}

} // namespace game
