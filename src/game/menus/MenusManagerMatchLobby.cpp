// What a match asks of the lobby around it: the bar's counts, the popups for gold and tickets, the posts and the
// room it plays in.

#include "game/menus/MenusManager.h"

#include "game/buy/BuyManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/invite/InviteController.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/noconnect/NoConnectAdviceController.h"
#include "game/menus/rewards/RewardsController.h"
#include "game/menus/tickets/TicketsEvent.h"
#include "game/menus/view/TopBarView.h"
#include "game/util/fb/FBTimelineManager.h"
#include "game/util/fb/GameActions.h"
#include "game/util/fb/GameObjects.h"

namespace game {

// Gives a running match its access to the lobby: it reads and writes the counts on the bar, opens
// the popups for purchases, invitations and tutorials, and hands over level-ups and posts. The
// methods forward straight to the view or controller in charge and keep no copy of a value, so
// gold and tickets are read back from the bar itself. Posts depend on an optional timeline
// manager, and label positions on the bar having its container, so both can come to nothing
// without an error.
int MenusManager::gold() const
{
    return m_topBarView->gold();
}

void MenusManager::setGold(int gold)
{
    m_topBarView->setGold(gold);
}

int MenusManager::tickets() const
{
    return m_topBarView->tickets();
}

void MenusManager::setTickets(int tickets)
{
    m_topBarView->setTickets(tickets);
}

void MenusManager::onUpdateTickets(const TicketsEvent& event)
{
    // The amount replaces the count on the bar, just as in setTickets; it is not added to it.
    m_topBarView->setTickets(event.amount());
}

void MenusManager::setGoHomeEnabled(bool enabled)
{
    m_topBarView->enableGoHome(enabled);
}

void MenusManager::outOfGold()
{
    m_buyManager->outOfGoldHandler();
}

void MenusManager::outOfTickets()
{
    m_buyManager->openOutOfTicketsPopup();
}

void MenusManager::addGold()
{
    m_buyManager->addGoldHandler();
}

void MenusManager::addTickets()
{
    m_buyManager->addTicketsHandler();
}

// Nothing is shown during the match: the rewards controller just takes the values. They come up
// through showRewards, which onStoreTutorialComplete calls after goHome has handed over to the
// store tutorial, or later still if the daily tickets popup is open.
void MenusManager::levelUp(int level, int room, int gold, int avatar)
{
    m_rewardsController->setChangeLevel(true);
    m_rewardsController->setPlayerLevel(level);
    m_rewardsController->setUnlockedRoom(room);
    m_rewardsController->setRewardGold(gold);
    m_rewardsController->setRewardAvatar(avatar);
    if (m_fbTimelineManager)
        m_fbTimelineManager->handleLevelUp(level);
}

void MenusManager::updateXP(int xp, double progress)
{
    m_topBarView->updateXP(xp, progress);
}

void MenusManager::updateLevel(int level, int xp, int xpToLevel, double progress)
{
    m_topBarView->updateLevel(level, xp, xpToLevel, progress);
}

std::optional<runtime::Point> MenusManager::xpLabelPosition() const
{
    // Without a container the label has no place on the screen, so the caller gets an empty
    // optional and must check it before aiming an animation there.
    return m_topBarView->uiContainer() ? std::optional(m_topBarView->xpLabelGlobalPosition()) : std::nullopt;
}

std::optional<runtime::Point> MenusManager::goldLabelPosition() const
{
    return m_topBarView->uiContainer() ? std::optional(m_topBarView->goldLabelGlobalPosition()) : std::nullopt;
}

std::optional<runtime::Point> MenusManager::ticketsLabelPosition() const
{
    return m_topBarView->uiContainer() ? std::optional(m_topBarView->ticketsLabelGlobalPosition()) : std::nullopt;
}

void MenusManager::inviteToRoom(const std::string& roomId, const std::string& gameRoomId,
                                vantorix::DoneCallback onClose)
{
    // The closure owns the callback from here on; it is mutable so that callOnce gets the stored
    // callback as non-const.
    m_inviteController->openInviteToRoom(roomId, gameRoomId,
                                         [onClose = std::move(onClose)]() mutable { runtime::callOnce(onClose); });
}

std::string MenusManager::friendAvatar(const std::string& userId, int avatar)
{
    return m_profileManager->friendManager().getFriendAvatar(userId, avatar, true);
}

void MenusManager::showMultisession()
{
    m_noConnectController->handleMultisession();
}

void MenusManager::showUnlockedRoom()
{
    m_noConnectController->handleUnlockedRoom();
}

void MenusManager::showDrawingTutorial()
{
    // The continuation is empty because nothing in the match waits for the tutorial to end, unlike
    // playHandler, which loads the room from there.
    m_tutorialController->handleDrawing([](const runtime::Value&) {}, {});
}

void MenusManager::showGuessingTutorial()
{
    m_tutorialController->handleGuessing([](const runtime::Value&) {}, {});
}

void MenusManager::postGuessedWord(const std::string& word)
{
    // Without a timeline manager the word is not posted and the match goes on as usual.
    if (m_fbTimelineManager)
        m_fbTimelineManager->handleActionByIdParams(GameActions::GUESS, GameObjects::WORD, {"word", word});
}

void MenusManager::postWin()
{
    if (m_fbTimelineManager)
        m_fbTimelineManager->handleActionById("win", "game_set");
}

int MenusManager::selectedRoomId() const
{
    const auto& room = m_menusToGameTransition->selectedRoom();
    // Room numbers start at 1 and ids at 0: room 3 gives 2. With no room selected the result is 0
    // as well, so a caller cannot tell that case from room 1.
    return room ? room->number() - 1 : 0;
}

} // namespace game
