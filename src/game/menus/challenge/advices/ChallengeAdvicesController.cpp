/*
 * Puts up one notice popup at a time and takes it down by timer. Both notices go through show(),
 * which replaces whatever is up; a published one is also kept in m_flying until its view
 * dispatches ANIMATION_END.
 */
#include "game/menus/challenge/advices/ChallengeAdvicesController.h"

#include "game/layout/PopupLayoutManager.h"
#include "game/menus/challenge/advices/ChallengeAdvicesView.h"
#include "game/menus/challenge/util/ChallengePopups.h"

namespace game {

bool ChallengeAdvicesController::show()
{
    removeToast();
    m_toast = challenges::showPopup<ChallengeAdvicesView>(AssetManager::CHALLENGE, "advicesChallenges",
                                                          PopupLayoutManager::POPUP_LAYER_7);
    if (!m_toast)
        return false;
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
    // The listener is added before the animation starts, because without a coin clip the view
    // dispatches ANIMATION_END from inside challengePublished(). It captures a raw pointer, used
    // only to find the entry, so the toast does not own itself.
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

} // namespace game
