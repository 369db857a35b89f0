// The popups over the lobby, and where the first-use experience and the tutorials go on from one screen to the next.

#include "game/menus/MenusManager.h"

#include "game/AssetManager.h"
#include "game/menus/achievements/won/AchievementsWonController.h"
#include "game/menus/challenge/ChallengesLobby.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/dailytickets/DailyTicketsController.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/rewards/RewardsController.h"
#include "game/menus/tickets/TicketsMessages.h"
#include "game/menus/view/TopBarView.h"
#include "game/menus/view/WeeklyTeamBonus.h"

namespace game {

void MenusManager::onWeeklyTeamBonus(const vantorix::MultiplayerMessage& message)
{
    const auto popup = std::make_shared<WeeklyTeamBonus>();
    popup->addListener(WeeklyTeamBonus::CLOSED, this, [this, shown = popup.get()] {
        std::erase_if(m_bonusPopups, [shown](const auto& each) { return each.get() == shown; });
    });
    m_bonusPopups.push_back(popup);
    popup->init(asset(AssetManager::UI_ASSETS));
    popup->setFriendsInWeek(message.getInt(0));
    popup->setGold(message.getInt(1));
}

void MenusManager::onGiftMessage(const vantorix::MultiplayerMessage& message)
{
    if (m_openMessageCenter) {
        m_openMessageCenter(message, m_messageCenterForced);
        return;
    }
    // Until the message center is there, the bar counts the requests: three values each.
    m_topBarView->setMessageCount(static_cast<int>(message.length() / 3));
}

void MenusManager::showDailyTickets()
{
    if (!std::exchange(m_dailyTicketsDeferred, false))
        return;
    send(TicketsMessages::GET_DAILY_TICKETS);
    send(GET_GIFT_MESSAGE, "GIFT|ASK|GUESS");
}

void MenusManager::openFirstChallenge()
{
    m_drawChallengeController->show(std::make_shared<GameRoom>("0"), true);
}

void MenusManager::onChallengeRequestSent()
{
    if (m_firstUse->isOnAsynUserExperience()) {
        m_firstUse->setIsOnAsynUserExperience(false);
        m_topBarView->setVisible(true);
        hideMainMenu();
        m_modeSelector->show();
    }
}

void MenusManager::onChallengeDrawingClosed()
{
    // Closing the first challenge unsent must not leave the screen empty.
    // The first challenge stays under way, so that the advices follow whichever challenge is sent first.
    if (!m_firstUse->isOnAsynUserExperience())
        return;
    m_topBarView->setVisible(true);
    hideMainMenu();
    m_modeSelector->show();
}

void MenusManager::onStoreTutorialComplete()
{
    m_tutorialController->handleLikeUs();
    m_achievementWon->setEnabled(true);
    // Under the daily gift the level-up's gold popup would be hidden and its coin fly out of sight.
    if (m_dailyTickets->shown()) {
        m_rewardsDeferred = true;
        return;
    }
    m_rewardsController->showRewards();
}

void MenusManager::onFirstUseEnded()
{
    m_modeSelector->startButtosAnim();
}

} // namespace game
