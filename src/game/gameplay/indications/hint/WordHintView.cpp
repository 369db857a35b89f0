/*
 * Plays the phrase clip, waits SHOW_TIME, then lets the clip run on while the popup glides to its
 * target. It sends no end event: the popup rests at the target until its owner removes it.
 */
#include "game/gameplay/indications/hint/WordHintView.h"

#include "game/gameplay/indications/Notices.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void WordHintView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    m_clip = std::dynamic_pointer_cast<vantorix::UIMovie>(uiContainer());
    m_hintLabel = uiContainer()->child<vantorix::UILabel>("hintLabel");
}

void WordHintView::destroy()
{
    stopAnimation();
    m_clip = nullptr;
    m_hintLabel = nullptr;
    Popup::destroy();
}

void WordHintView::setHint(const std::string& hint)
{
    m_hintLabel->setText(hint);
}

void WordHintView::playAnimation(runtime::Point target)
{
    stopAnimation();
    // Kept for onShown, which needs it only when the timer fires 3000 ms later.
    m_target = target;
    Notices::playSound("powerup_word_hint");
    m_clip->gotoAndPlay(1);
    m_timer.once(SHOW_TIME, this, &WordHintView::onShown);
}

void WordHintView::stopAnimation()
{
    // The timer covers the wait and the tween the flight, so stopping both ends the animation in
    // either phase.
    m_timer.stop();
    if (uiContainer())
        runtime::Tween::cancelAllOf(*uiContainer());
}

void WordHintView::onShown()
{
    m_clip->play();
    using vantorix::UIComponent;
    // The cast gives the tween the type that the x and y accessors below belong to.
    runtime::Tween::on(static_cast<UIComponent&>(*uiContainer()), FLIGHT_SECONDS)
        .to(&UIComponent::x, &UIComponent::setX, m_target.x)
        .to(&UIComponent::y, &UIComponent::setY, m_target.y);
}

} // namespace game
