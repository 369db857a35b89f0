/*
 * Shows a loading popup that the user can dismiss by clicking its overlay, but only after a delay.
 * show and remove work on one popup slot and one timer, either their own or the caller's.
 */
#include "game/menus/challenge/util/ChallengeLoading.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "vantorix/ui/components/UIComponent.h"

namespace game {

ChallengeLoading::ChallengeLoading() : m_popup(m_ownPopup), m_timer(m_ownTimer) {}

// Both are held by reference, so they must outlive this object.
ChallengeLoading::ChallengeLoading(std::shared_ptr<Popup>& popup, runtime::Timer& timer)
    : m_popup(popup), m_timer(timer)
{
}

void ChallengeLoading::show(std::string_view layer, std::function<void()> onGiveUp)
{
    // A second show replaces the action even when the popup already stands.
    m_onGiveUp = std::move(onGiveUp);
    if (m_popup)
        return;
    m_popup = challenges::showPopup(AssetManager::CHALLENGE, "loading", layer);
    if (!m_popup)
        return;
    m_timer.once(GIVE_UP_AFTER, this, [this] {
        if (m_popup && m_popup->overlay())
            m_popup->overlay()->onClick(this, &ChallengeLoading::onOverlayClick);
    });
}

void ChallengeLoading::remove()
{
    m_timer.stop();
    // Emptied first, so a nested call finds nothing left to remove.
    const auto popup = std::exchange(m_popup, nullptr);
    if (!popup)
        return;
    if (popup->overlay())
        popup->overlay()->removeListeners(this);
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(popup);
    popup->destroy();
}

void ChallengeLoading::onOverlayClick()
{
    remove();
    // Taken out before the call, so it runs once and may itself call show.
    if (const auto onGiveUp = std::exchange(m_onGiveUp, nullptr))
        onGiveUp();
}

} // namespace game
