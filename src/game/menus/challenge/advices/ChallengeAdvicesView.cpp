/*
 * Shows one of two notices from a single symbol and, for the published one, flies a coin to the
 * top bar's gold label. Both notices start hidden, and the caller reveals one after initialize(),
 * which also registers the coin clip.
 */
#include "game/menus/challenge/advices/ChallengeAdvicesView.h"

#include "game/menus/MenusManager.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/core/Callback.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void ChallengeAdvicesView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    // A notice to read, with nothing to press.
    m_display->setTakesInput(false);
    m_display->setChildrenTakeInput(false);
    auto& popup = *uiContainer();
    popup.child<vantorix::UIComponent>("challengePublished")->setVisible(false);
    popup.child<vantorix::UIComponent>("noPublicChallengesAvailable")->setVisible(false);
    m_flight.add("coinAnim", COIN_SWING);
}

void ChallengeAdvicesView::challengePublished()
{
    uiContainer()->child<vantorix::UIComponent>("challengePublished")->setVisible(true);
    startAnimation();
}

void ChallengeAdvicesView::startAnimation()
{
    // With no clip there is nothing to fly, so the end is reported at once; a listener waiting for
    // ANIMATION_END would otherwise hold on to this view.
    if (m_flight.clips().empty()) {
        dispatch(ANIMATION_END);
        return;
    }
    auto& popup = *uiContainer();
    const auto notice = popup.child<vantorix::UIComponent>("challengePublished");
    const auto* lobby = MenusManager::instance();
    const runtime::Point to = lobby ? lobby->topBarView()->goldLabelGlobalPosition() : runtime::Point{};
    const auto at = popup.globalPosition();
    // The flight starts at the popup's global position plus the notice's offset: a popup at (100,
    // 50) with the notice at (20, 30) gives (120, 80).
    m_flight.start({{{at.x + notice->x(), at.y + notice->y()}, to}},
                   runtime::bound(this, [this] { dispatch(ANIMATION_END); }));
}

std::shared_ptr<vantorix::UIMovie> ChallengeAdvicesView::coin() const
{
    const auto clips = m_flight.clips();
    return clips.empty() ? nullptr : clips.front();
}

void ChallengeAdvicesView::noPublicChallengeAvailable()
{
    uiContainer()->child<vantorix::UIComponent>("noPublicChallengesAvailable")->setVisible(true);
}

} // namespace game
