/*
 * Scrolls a label by lines, or a clip by moving it behind a fixed mask. The dragger's place on the
 * track is the input: a press starts the easing, and onFrame turns that place into a ratio and
 * moves the content towards it. redraw works the other way, setting the dragger from the content's
 * position and hiding the controls when nothing overflows. When the clip moves, the mask is set
 * again and SCROLL is dispatched, which a list answers by placing the rows now in view.
 */
#include "vantorix/ui/display/components/DisplayUIScroll.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/display/components/DisplayNineSliceBitmap.h"
#include "vantorix/ui/display/components/DisplayUIButton.h"
#include "vantorix/ui/display/components/DisplayUILabel.h"

#include <cmath>
#include <fmt/format.h>

namespace vantorix {

using runtime::PointerEvent;

namespace {

// Below this step the clip jumps to its target; at a friction of 5 that means less than 0.5 is
// left to go.
constexpr double SETTLE_STEP = 0.1;
// Smaller shifts of the clip in redraw are not reported to listeners.
constexpr double REDRAW_MOVE = 0.25;

// Wraps the named child in a new widget. A child that is missing or is no container raises the
// error, whose symbol stays empty when the parent is not a Clip.
template <class Widget>
std::shared_ptr<Widget> wrap(runtime::Container& clip, std::string_view name)
{
    auto part = clip.childNamed(name);
    if (!part || !part->asContainer()) {
        const auto* timeline = dynamic_cast<const runtime::Clip*>(&clip);
        throw std::runtime_error(
            fmt::format(R"(Scroll of symbol "{}" has no "{}")", timeline ? timeline->symbol() : "", name));
    }
    auto widget = std::make_shared<Widget>();
    widget->setContent(part);
    widget->initComponent();
    return widget;
}

} // namespace

DisplayUIScroll::DisplayUIScroll() = default;
DisplayUIScroll::~DisplayUIScroll() = default;

void DisplayUIScroll::initComponent()
{
    // An existing dragger marks the scroll as set up, so a second call changes nothing.
    if (!m_content || m_dragger)
        return;
    m_dragger = wrap<DisplayUIButton>(*m_content, "scroller");
    m_track = wrap<DisplayNineSliceBitmap>(*m_content, "scrollBar");
    // Both stay hidden until redraw finds something to scroll.
    m_dragger->setVisible(false);
    m_track->setVisible(false);
}

void DisplayUIScroll::destroyComponent()
{
    endDrag();
    stopEasing();
    // Must come before the parts are released, as listenToPresses returns early without them.
    listenToPresses(false);
    if (m_dragger)
        m_dragger->destroyComponent();
    // The clip may outlive the scroll, so the mask is lifted, but only if drawMask set one.
    if (m_clip && m_masked)
        m_clip->setMask(std::nullopt);
    m_dragger = nullptr;
    m_track = nullptr;
    m_masked = false;
    DisplayUIComponent::destroyComponent();
}

std::shared_ptr<runtime::Object> DisplayUIScroll::contentToScroll() const
{
    if (m_kind == Kind::Label)
        return m_label;
    return m_clip;
}

void DisplayUIScroll::setContentToScroll(std::shared_ptr<runtime::Object> content)
{
    // Cleared first, so null or content of an unsupported type leaves the scroll with nothing to
    // move.
    m_label = nullptr;
    m_clip = nullptr;
    m_kind = Kind::None;
    // Tested before UIComponent, because a DisplayUILabel is both and would otherwise be moved as
    // a clip instead of scrolled by lines.
    if (auto label = std::dynamic_pointer_cast<UILabel>(content)) {
        m_label = std::move(label);
        m_kind = Kind::Label;
        return;
    }
    auto clip = std::dynamic_pointer_cast<runtime::Container>(content);
    if (auto widget = std::dynamic_pointer_cast<UIComponent>(content)) {
        // The list needs this scroll for its window and its offset.
        if (auto* list = dynamic_cast<UIList*>(widget.get()))
            list->setUiScroll(this);
        clip = widget->content();
    }
    if (!clip)
        return;
    m_clip = std::move(clip);
    m_kind = Kind::Clip;
    // The clip's y at this moment counts as unscrolled, and later offsets are measured from it:
    // with 20 here, a y of -30 means 50 scrolled.
    m_top = m_clip->y();
}

double DisplayUIScroll::scrollV() const
{
    return m_clip ? m_top - m_clip->y() : 0;
}

double DisplayUIScroll::effectiveHeight() const
{
    // A height that was set wins over the clip's own. A list depends on this, since its clip holds
    // only the visible rows and measures less than the whole.
    if (m_contentHeight != 0)
        return m_contentHeight;
    return m_clip ? m_clip->height() : 0;
}

double DisplayUIScroll::trackTop() const
{
    return m_track ? m_track->y() : 0;
}

double DisplayUIScroll::trackHeight() const
{
    return m_track ? m_track->height() : 0;
}

double DisplayUIScroll::draggerHeight() const
{
    return m_dragger ? m_dragger->height() : 0;
}

void DisplayUIScroll::drawMask()
{
    if (m_kind != Kind::Clip)
        return;
    // The window is fixed in the parent's space; the clip's own mask moves with it, so it is set again on each move.
    const double scaleX = m_clip->scaleX() == 0 ? 1 : m_clip->scaleX();
    const double scaleY = m_clip->scaleY() == 0 ? 1 : m_clip->scaleY();
    // Converted to the clip's own units: with m_top 20, y -30 and a scale of 2, a window 100 high
    // starts at 25 and is 50 high. A scale of 0 counts as 1 to avoid dividing by it.
    m_clip->setMask(runtime::Rect{0, (m_top - m_clip->y()) / scaleY, m_clip->width() / scaleX, m_maskHeight / scaleY});
    m_masked = true;
}

void DisplayUIScroll::listenToPresses(bool listen)
{
    if (!m_dragger || !m_track || !m_track->content())
        return;
    if (listen) {
        m_dragger->addListener(PointerEvent::PRESS, this, &DisplayUIScroll::onDraggerPress);
        m_track->content()->addListener(PointerEvent::PRESS, this, &DisplayUIScroll::onTrackPress);
    } else {
        m_dragger->removeListener(PointerEvent::PRESS, this, &DisplayUIScroll::onDraggerPress);
        m_track->content()->removeListener(PointerEvent::PRESS, this, &DisplayUIScroll::onTrackPress);
    }
}

void DisplayUIScroll::redraw()
{
    if (!m_dragger)
        return;
    drawMask();
    const double contentHeight = effectiveHeight();
    const bool needed =
        m_kind == Kind::Label ? m_label->maxScrollV() > 1 : m_kind == Kind::Clip && m_maskHeight < contentHeight;
    listenToPresses(needed);
    // A list that holds less than its window shows no track, as there is nothing to scroll.
    m_dragger->setVisible(needed);
    m_track->setVisible(needed);
    if (!needed) {
        stopEasing();
        // A drag in progress ends with the need to scroll, or the dragger would follow the pointer while hidden.
        endDrag();
    }

    double ratio = 0;
    if (m_kind == Kind::Label) {
        const double lines = m_label->maxScrollV();
        ratio = lines > 1 ? (m_label->scrollV() - 1) / (lines - 1) : 0;
    } else if (m_kind == Kind::Clip) {
        const double before = m_clip->y();
        // Holds the offset, but pulls the clip back when the content has shrunk: at 50 scrolled in
        // a window of 100, a height of 300 gives 50 / 200 and no move, while a height of 120 gives
        // a ratio cut to 1 and a y of m_top - 20.
        const double overflow = contentHeight - m_maskHeight;
        ratio = overflow > 0 ? std::clamp((m_top - before) / overflow, 0.0, 1.0) : 0;
        m_clip->setY(m_top - std::max(overflow, 0.0) * ratio);
        if (std::abs(m_clip->y() - before) > REDRAW_MOVE) {
            dispatch(UIScroll::SCROLL);
            drawMask();
        }
    }
    // The dragger's top travels over the track less its own height: a track of 200 at 10 with a
    // dragger of 40 and a ratio of 0.25 puts it at 50.
    m_dragger->setY(trackTop() + (trackHeight() - draggerHeight()) * ratio);
}

void DisplayUIScroll::setSize(double /*width*/, double height)
{
    if (m_track)
        m_track->setSize(m_track->width(), height);
}

void DisplayUIScroll::startEasing()
{
    // Pressing again while the content still eases must not add a second frame listener.
    if (m_easing || !m_content)
        return;
    m_easing = true;
    m_content->addListener(runtime::Event::ENTER_FRAME, this, &DisplayUIScroll::onFrame);
}

void DisplayUIScroll::stopEasing()
{
    m_easing = false;
    if (m_content)
        m_content->removeListener(runtime::Event::ENTER_FRAME, this, &DisplayUIScroll::onFrame);
}

void DisplayUIScroll::onDraggerPress()
{
    auto* stage = m_content ? m_content->stage() : nullptr;
    const auto dragger = m_dragger ? m_dragger->content() : nullptr;
    if (!stage || !dragger)
        return;
    // The bounds have no width, which pins x and leaves only the vertical travel.
    stage->startDrag(*dragger, runtime::Rect{dragger->x(), trackTop(), 0, trackHeight() - draggerHeight()});
    startEasing();
    // Heard on the stage, as the pointer may leave the dragger while it is held.
    stage->addListener(PointerEvent::RELEASE, this, &DisplayUIScroll::onStageRelease);
    stage->addListener(PointerEvent::MOVE, this, &DisplayUIScroll::onStageMove);
    // Kept for endDrag, which has to reach this stage even if the content has left it by then.
    m_dragStage = stage;
    m_dragging = true;
}

void DisplayUIScroll::onStageRelease()
{
    endDrag();
}

void DisplayUIScroll::onStageMove(PointerEvent& event)
{
    // A move without the button pressed means the release was missed, so the drag ends here.
    if (!event.pressed)
        endDrag();
}

// Also called when no drag is on, where there is no stage to lock. The easing is left running, so
// a clip still glides to its target after the release.
void DisplayUIScroll::endDrag()
{
    if (const auto stage = m_dragStage.lock()) {
        stage->removeListener(PointerEvent::RELEASE, this, &DisplayUIScroll::onStageRelease);
        stage->removeListener(PointerEvent::MOVE, this, &DisplayUIScroll::onStageMove);
        if (m_dragging)
            stage->stopDrag();
    }
    m_dragStage = nullptr;
    m_dragging = false;
}

void DisplayUIScroll::onTrackPress(PointerEvent& event)
{
    const auto track = m_track ? m_track->content() : nullptr;
    if (!track || !m_dragger)
        return;
    const double top = trackTop();
    const double last = trackHeight() - draggerHeight() / 2;
    double press = std::trunc(track->globalToLocal(event.position).y);
    if (press < top)
        press = std::trunc(top);
    else if (press > last)
        press = std::trunc(last);
    // Only the dragger jumps to the press; the content follows in onFrame.
    m_dragger->setY(press);
    startEasing();
}

void DisplayUIScroll::onFrame()
{
    if (!m_dragger)
        return stopEasing();
    // One unit short of the full way, so the ratio reaches 1 just before the dragger's end: a
    // track of 200 and a dragger of 40 give 159.
    const double travel = trackHeight() - draggerHeight() - 1;
    const double ratio = travel > 0 ? std::clamp((m_dragger->y() - trackTop()) / travel, 0.0, 1.0) : 0;
    if (m_kind == Kind::Label) {
        m_label->setScrollV(std::trunc((m_label->maxScrollV() - 1) * ratio + 1));
        return;
    }
    if (m_kind != Kind::Clip)
        return stopEasing();
    // Each frame covers a share of what is left: with m_top 0, 200 of overflow and a ratio of 0.5
    // the target is -100, and a friction of 5 moves the clip by -20, then -16.
    const double target = m_top - (effectiveHeight() - m_maskHeight) * ratio;
    const double step = (target - m_clip->y()) / std::min(m_friction, MAX_FRICTION);
    // During a drag the easing goes on even when the clip has caught up, as the dragger may move
    // again.
    if (std::abs(step) < SETTLE_STEP && !m_dragging) {
        m_clip->setY(target);
        stopEasing();
    } else {
        m_clip->setY(m_clip->y() + step);
    }
    // Set again before listeners hear of the move, because the mask travels with the clip.
    drawMask();
    dispatch(UIScroll::SCROLL);
}

} // namespace vantorix
