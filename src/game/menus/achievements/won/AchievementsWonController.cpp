/*
 * Turns the server's list of pending rewards into a queue and shows it popup by popup. A notice of
 * a new achievement only makes the controller ask for the list again; the reply goes to
 * onPendingRewards, which queues the ids not yet known and calls showNext when no popup is up. The
 * popup's button calls showNext too, which first collects m_current and then shows the next in
 * line. An id moves from m_queue to m_current to m_collected, and known looks in all three.
 */
#include "game/menus/achievements/won/AchievementsWonController.h"

#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/achievements/won/AchievementWonView.h"
#include "game/menus/view/TopBarView.h"
#include "game/util/fb/FBTimelineManager.h"
#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/locale/Locale.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {

/// The lobby's one timeline service, or none when the wiring builds none.
std::shared_ptr<FBTimelineManager> lobbyTimeline()
{
    auto* lobby = MenusManager::instance();
    return lobby ? lobby->fbTimelineManager() : nullptr;
}

} // namespace

void AchievementsWonController::initialize(std::shared_ptr<vantorix::Room> room,
                                           std::shared_ptr<vantorix::ContentAsset> uiAssets)
{
    closePopup();
    initRoom(std::move(room));
    m_uiAssets = std::move(uiAssets);
    m_queue.clear();
    m_collected.clear();
    m_current.reset();
    m_enabled = true;
    listen();
}

void AchievementsWonController::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        listen();
        return;
    }
    removeMessageHandler(PENDING_REWARDS, this, &AchievementsWonController::onPendingRewards);
    removeMessageHandler(ACCOMPLISHED, this, &AchievementsWonController::onAccomplished);
}

// Removing first keeps one handler per message however often this runs, as when initialize is
// called again while enabled. The request goes last, so that its reply finds the handlers in
// place.
void AchievementsWonController::listen()
{
    removeMessageHandler(PENDING_REWARDS, this, &AchievementsWonController::onPendingRewards);
    removeMessageHandler(ACCOMPLISHED, this, &AchievementsWonController::onAccomplished);
    addMessageHandler(PENDING_REWARDS, this, &AchievementsWonController::onPendingRewards);
    addMessageHandler(ACCOMPLISHED, this, &AchievementsWonController::onAccomplished);
    send(PENDING_REWARDS);
}

bool AchievementsWonController::known(const std::string& id) const
{
    if ((m_current && m_current->id == id) || m_collected.contains(id))
        return true;
    return std::ranges::any_of(m_queue, [&id](const RewardDescription& each) { return each.id == id; });
}

void AchievementsWonController::dropSweptPopup()
{
    if (!m_popup || m_popup->isOnLayer())
        return;
    closePopup();
    // At the front again, it is the next one shown. Left in m_current, it would be collected by
    // showNext without a click from the player.
    if (m_current)
        m_queue.push_front(*std::exchange(m_current, std::nullopt));
}

void AchievementsWonController::onPendingRewards(const vantorix::MultiplayerMessage& message)
{
    dropSweptPopup();
    // An incomplete last group is not read; each "achievementsAccomplished" lists every reward still pending.
    for (int at = 0; at + REWARD_FIELDS <= message.length(); at += REWARD_FIELDS) {
        // For the second reward the offset is 6, so its id is value 6, its name value 7 and its
        // order id value 10.
        RewardDescription reward{
            .id = message.getString(at),
            .orderId = message.getInt(at + 4),
            .achievementName = vantorix::localized(message.getString(at + 1)),
            .goldReward = message.getInt(at + 2),
            .xpReward = message.getInt(at + 3),
            .xpProgress = message.getNumber(at + 5),
        };
        // With A shown and B queued, a reply listing A, B and C adds just C.
        if (known(reward.id))
            continue;
        m_queue.push_back(reward);
        // The handler hears of the reward when it is queued, before its popup and before it is
        // collected.
        if (m_onWon)
            m_onWon(reward.id);
    }
    if (!m_popup)
        showNext();
}

void AchievementsWonController::onAccomplished()
{
    send(PENDING_REWARDS);
}

void AchievementsWonController::showNext()
{
    // Filled when the popup's button leads here. On the way from onPendingRewards nothing is
    // current, and the block is skipped.
    if (const auto collected = std::exchange(m_current, std::nullopt)) {
        send(COLLECT_REWARD, collected->id);
        m_collected.insert(collected->id);
        if (auto* lobby = MenusManager::instance()) {
            const auto& topBar = lobby->topBarView();
            topBar->setGold(runtime::addHeld(topBar->gold(), collected->goldReward));
            topBar->updateXP(0, collected->xpProgress);
        }
        if (const auto timeline = lobbyTimeline())
            timeline->handleEarnAchievement(collected->id);
    }
    closePopup();
    if (m_queue.empty())
        return;
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    // The queue is still whole at this point, so the next reply from the server tries again.
    if (!popups || !ui || !m_uiAssets)
        return;
    m_current = m_queue.front();
    m_queue.pop_front();
    m_popup = popups->createPopup<AchievementWonView>(
        nullptr, ui->factory()->createUIContainer(m_uiAssets.get(), "achWon"), PopupLayoutManager::ALIGN_CENTER_CENTER,
        true, false, PopupLayoutManager::POPUP_LAYER_7);
    m_popup->setAchievementId(m_current->orderId);
    m_popup->setAchievementName(m_current->achievementName);
    m_popup->setCoins(m_current->goldReward);
    m_popup->setXp(m_current->xpReward);
    m_popup->addListener(AchievementWonView::COLLECT, this, &AchievementsWonController::showNext);
}

void AchievementsWonController::closePopup()
{
    PopupLayoutManager::close(m_popup, this);
}

void AchievementsWonController::destroy()
{
    // The current reward is dropped without COLLECT_REWARD being sent, so it is not collected. The
    // ids in m_collected stay until the next initialize.
    closePopup();
    m_current.reset();
    m_queue.clear();
    RoomBaseController::destroy();
}

} // namespace game
