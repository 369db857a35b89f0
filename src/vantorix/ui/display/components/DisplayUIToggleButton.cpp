/*
 * Keeps a selected flag and picks a frame from it on each pointer event, then sends a new event on
 * to listeners. Only a press flips the flag; setting it from code changes the frame but sends no
 * event.
 */
#include "vantorix/ui/display/components/DisplayUIToggleButton.h"

namespace vantorix {

using runtime::PointerEvent;

void DisplayUIToggleButton::setSelected(bool selected)
{
    m_selected = selected;
    showFrame(selected ? STATE_NORMAL_OFF : STATE_NORMAL);
}

void DisplayUIToggleButton::onMouseDown(PointerEvent& /*event*/)
{
    // The flag still holds the old value, so an unselected button goes to the "Off" frame here.
    showFrame(m_selected ? STATE_NORMAL : STATE_NORMAL_OFF);
    m_selected = !m_selected;
    // Sent after the flip, so that listeners read the new selection.
    dispatch(PointerEvent(PointerEvent::PRESS));
}

void DisplayUIToggleButton::showHover(std::string_view type)
{
    showFrame(m_selected ? STATE_OVER_OFF : STATE_OVER);
    dispatch(PointerEvent(type));
}

void DisplayUIToggleButton::onMouseUp(PointerEvent& /*event*/)
{
    showHover(PointerEvent::RELEASE);
}

void DisplayUIToggleButton::onMouseOver(PointerEvent& /*event*/)
{
    showHover(PointerEvent::OVER);
}

void DisplayUIToggleButton::onMouseOut(PointerEvent& /*event*/)
{
    showFrame(m_selected ? STATE_NORMAL_OFF : STATE_NORMAL);
    dispatch(PointerEvent(PointerEvent::OUT));
}

void DisplayUIToggleButton::onMouseClick(PointerEvent& /*event*/)
{
    dispatch(PointerEvent(PointerEvent::CLICK));
}

} // namespace vantorix
