#include "game/menus/challenge/advices/ChallengeAdvicesController.h"

#include "game/gameplay/indications/Notices.h"
#include "game/menus/MenusManager.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/core/Callback.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

namespace {

constexpr double COIN_SWING = 5;

} // namespace

void ChallengeAdvicesView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    // A notice to read, with nothing to press: taps go on to whatever stands under it.
    m_display->setTakesInput(false);
    m_display->setChildrenTakeInput(false);
    auto& popup = *uiContainer();
    popup.child<vantorix::UIComponent>("challengePublished")->setVisible(false);
    popup.child<vantorix::UIComponent>("noPublicChallengesAvailable")->setVisible(false);
    m_flight.add("coinAnim", COIN_SWING);
}

void ChallengeAdvicesView::challengePublished()
{
    auto& popup = *uiContainer();
    const auto notice = popup.child<vantorix::UIComponent>("challengePublished");
    notice->setVisible(true);
    if (m_flight.clips().empty()) {
        dispatch(ANIMATION_END);
        return;
    }
    const auto* lobby = MenusManager::instance();
    const runtime::Point to = lobby ? lobby->topBarView()->goldLabelGlobalPosition() : runtime::Point{};
    const auto at = popup.globalPosition();
    const runtime::Point from{at.x + notice->x() + notice->width() / 2, at.y + notice->y() + notice->height() / 2};
    m_flight.start({{from, to}}, runtime::bound(this, [this] {
                       Notices::playSound("default_buy_sound");
                       dispatch(ANIMATION_END);
                   }));
}

void ChallengeAdvicesView::noPublicChallengeAvailable()
{
    uiContainer()->child<vantorix::UIComponent>("noPublicChallengesAvailable")->setVisible(true);
}

void ChallengeAdvicesView::destroy()
{
    m_flight.stop();
    Popup::destroy();
}

bool ChallengeAdvicesController::show()
{
    removeToast();
    m_toast = challenges::showPopup<ChallengeAdvicesView>(AssetManager::CHALLENGE, "advicesChallenges",
                                                          PopupLayoutManager::POPUP_LAYER_7);
    if (!m_toast)
        return false;
    // Its dimming too, or it would swallow for seconds the taps meant for the "Got it!" advice that opens with it.
    if (const auto& overlay = m_toast->overlay(); overlay && overlay->content()) {
        overlay->content()->setTakesInput(false);
        overlay->content()->setChildrenTakeInput(false);
    }
    m_timer.once(SHOWN_FOR, this, &ChallengeAdvicesController::removeToast);
    return true;
}

void ChallengeAdvicesController::removeToast()
{
    m_timer.stop();
    if (const auto toast = std::exchange(m_toast, nullptr))
        if (auto* popups = PopupLayoutManager::instance())
            popups->removePopup(toast);
}

void ChallengeAdvicesController::challengePublished()
{
    if (!show())
        return;
    const auto toast = m_toast;
    m_flying.push_back(toast);
    toast->addListener(ChallengeAdvicesView::ANIMATION_END, this, [this, shown = toast.get()] {
        dispatch(UPDATE_USER_DATA_REQUIRED);
        std::erase_if(m_flying, [shown](const auto& each) { return each.get() == shown; });
    });
    toast->challengePublished();
}

void ChallengeAdvicesController::noAvailablePublicChallenge()
{
    if (show())
        m_toast->noPublicChallengeAvailable();
}

void ChallengeAdvicesController::destroy()
{
    removeToast();
    for (const auto& toast : std::exchange(m_flying, {}))
        toast->destroy();
}

} // namespace game
