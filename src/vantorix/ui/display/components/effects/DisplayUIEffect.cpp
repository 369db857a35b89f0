/*
 * Drives an effect from its widget's frame events: starting resets the count and listens, and each
 * frame handles one step until the count passes the duration.
 */
#include "vantorix/ui/display/components/effects/DisplayUIEffect.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace vantorix {

void DisplayUIEffect::init()
{
    m_currentTime = 0;
    m_finished = false;
    const auto clip = m_component ? m_component->content() : nullptr;
    if (!clip)
        return end();
    clip->addListener(runtime::Event::ENTER_FRAME, this, &DisplayUIEffect::onFrame);
}

void DisplayUIEffect::onFrame()
{
    // A duration of 3 handles counts 0 to 3, four steps, so the ratio reaches 1 before the next
    // frame ends it.
    if (m_currentTime > m_framesDuration || !m_component || !m_component->content())
        return end();
    handleEffect();
    ++m_currentTime;
}

void DisplayUIEffect::end()
{
    m_finished = true;
    if (const auto clip = m_component ? m_component->content() : nullptr)
        clip->removeListener(runtime::Event::ENTER_FRAME, this, &DisplayUIEffect::onFrame);
}

} // namespace vantorix
