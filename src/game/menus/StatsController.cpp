/*
 * Runs the profile popup: opening it, filling it with the player's data and statistics, and
 * leafing through the achievements room by room. initialize has to come first, as it supplies the
 * asset the popup is built from and the controller for achievement details. The view's events lead
 * back into the methods here, and the current room index is shared by the two paging handlers.
 */
#include "game/menus/StatsController.h"

#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/achievements/details/AchievementController.h"
#include "game/menus/achievements/list/AchievementsView.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/view/stats/StatsView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game {

void StatsController::initialize(std::shared_ptr<vantorix::ContentAsset> asset)
{
    m_contentAsset = std::move(asset);
    // On a repeated call the earlier controller is shut down before its replacement is added as a
    // child.
    if (m_achievementController)
        m_achievementController->destroy();
    m_achievementController = std::make_shared<AchievementController>();
    addChildController(m_achievementController);
    auto* lobby = MenusManager::instance();
    m_achievementController->initialize(lobby ? lobby->roomsManager()->room() : nullptr, m_contentAsset);
}

void StatsController::openProfile()
{
    if (m_statsView && m_statsView->isOnLayer())
        return;
    // A view may still be held although it has left its layer; it is let go before a new one is
    // made.
    closeProfile();
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    auto* lobby = MenusManager::instance();
    if (!popups || !ui || !lobby || !m_contentAsset)
        return;
    m_statsView = popups->createPopup<StatsView>(
        nullptr, ui->factory()->createUIContainer(m_contentAsset.get(), "profile"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, true, false, PopupLayoutManager::POPUP_LAYER_6);
    setView(m_statsView);
    m_statsView->setContentAsset(m_contentAsset);
    auto& profile = *lobby->profileManager();
    m_statsView->setUserName(profile.name());
    m_statsView->setUserPictureURL(profile.pictureUrl());
    // Statistics can arrive after this profile was closed or replaced. The captured pointer is
    // only compared, never dereferenced, so results meant for another view are dropped.
    profile.statsManager().loadUserStatistics(
        runtime::bound(this, [this, shown = m_statsView.get()](const Statistics& statistics) {
            if (m_statsView.get() == shown)
                m_statsView->setStatistics(statistics);
        }));
    showRoom(0);
    m_statsView->setIsAchievementRoomPrev(false);
    m_statsView->setIsAchievementRoomNext(true);
    m_statsView->addListener(StatsView::CLOSE, this, &StatsController::closeProfile);
    m_statsView->addListener(StatsView::ACHIEVEMENTS_NEXT_ROOM, this, &StatsController::onNextRoom);
    m_statsView->addListener(StatsView::ACHIEVEMENTS_PREV_ROOM, this, &StatsController::onPrevRoom);
    m_statsView->addListener(StatsView::ACHIEVEMENTS_ACHIEVEMENT_SELECTED, this,
                             [this] { openAchievement(m_statsView->achievementSelected()); });
}

void StatsController::showRoom(int position)
{
    auto* lobby = MenusManager::instance();
    const auto& rooms = lobby->roomsManager()->rooms();
    // Outside the list, both the index and the room on view stay as they were.
    if (position < 0 || static_cast<std::size_t>(position) >= rooms.size())
        return;
    m_currentRoomIdx = position;
    m_statsView->setAchievementRoom(*rooms[static_cast<std::size_t>(position)]);
}

void StatsController::onNextRoom()
{
    const auto count = static_cast<int>(MenusManager::instance()->roomsManager()->rooms().size());
    if (m_currentRoomIdx >= count - 1)
        return;
    showRoom(m_currentRoomIdx + 1);
    m_statsView->setIsAchievementRoomPrev(true);
    // showRoom has already moved the index. With three rooms, going from 1 to 2 gives 2 < 2, so
    // the next button goes off.
    m_statsView->setIsAchievementRoomNext(m_currentRoomIdx < count - 1);
}

void StatsController::onPrevRoom()
{
    if (m_currentRoomIdx <= 0)
        return;
    showRoom(m_currentRoomIdx - 1);
    m_statsView->setIsAchievementRoomNext(true);
    // The mirror case: going from 1 to 0 switches the previous button off, while next is on
    // because a room was just left behind.
    m_statsView->setIsAchievementRoomPrev(m_currentRoomIdx > 0);
}

void StatsController::openAchievement(const std::shared_ptr<vantorix::Achievement>& achievement)
{
    if (m_achievementController)
        m_achievementController->open(achievement);
}

void StatsController::onAchievementWon(const std::string& id)
{
    // With no profile on its layer nothing is noted here.
    if (m_statsView && m_statsView->isOnLayer())
        m_statsView->achievementsView()->markAccomplished(id);
}

void StatsController::closeProfile()
{
    if (!m_statsView)
        return;
    setView(nullptr);
    PopupLayoutManager::close(m_statsView, this);
}

void StatsController::destroy()
{
    closeProfile();
    Controller::destroy();
    // Released last, after the base teardown, since it was registered there as a child.
    m_achievementController = nullptr;
}

} // namespace game
