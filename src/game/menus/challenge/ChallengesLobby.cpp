/*
 * Routes events between the mode selector, four challenge controllers and the top bar. Choices
 * made in the selector lead to drawing, guessing, scores or advice; the results come back as
 * events that change the gold and XP or ask for fresh data. After a challenge is sent, the path
 * runs through onRequestSent, and a list refresh where one is possible, to onUpdatedChallenges,
 * which announces it. initialize registers the listeners with this object as their owner, and
 * destroy removes them by that owner.
 */
#include "game/menus/challenge/ChallengesLobby.h"

#include "game/menus/MenusManager.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/advices/ChallengeAdvicesController.h"
#include "game/menus/challenge/guess/ChallengeGuessController.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardController.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/core/Numbers.h"
#include "vantorix/multiplayer/Room.h"

namespace game {

ChallengesLobby::ChallengesLobby(std::shared_ptr<DrawChallengeController> drawing,
                                 std::shared_ptr<ChallengeGuessController> guessing,
                                 std::shared_ptr<ChallengeLeaderboardController> leaderboard,
                                 std::shared_ptr<ChallengeAdvicesController> advices)
    : m_drawing(std::move(drawing)),
      m_guessing(std::move(guessing)),
      m_leaderboard(std::move(leaderboard)),
      m_advices(std::move(advices))
{
}

ChallengesLobby::~ChallengesLobby() = default;

void ChallengesLobby::initialize(std::shared_ptr<vantorix::Room> serviceRoom,
                                 std::shared_ptr<ModeSelectorController> modeSelector,
                                 std::shared_ptr<TopBarView> topBar, std::string playerName, std::string playerId,
                                 const std::vector<std::shared_ptr<Friend>>& friends)
{
    // Has to come before m_modeSelector is replaced, because it takes the listeners off the old
    // selector. Without it, a second initialize with the same objects would have their events
    // handled twice.
    destroy();
    m_serviceRoom = std::move(serviceRoom);
    m_modeSelector = std::move(modeSelector);
    m_topBar = std::move(topBar);
    m_drawing->initialize(m_serviceRoom, playerName, friends);
    m_leaderboard->initialize(m_serviceRoom, playerName, std::move(playerId), friends);
    // The receiver holds a plain pointer, and m_topBar is what keeps the bar alive for it; destroy
    // leaves m_topBar set.
    m_guessing->setGoldReceiver([topBar = m_topBar.get()](int gold) { topBar->setGold(gold); });

    auto& mode = *m_modeSelector;
    mode.addListener(ModeSelectorController::CHALLENGE_SELECTED, this, [this] { m_drawing->show(firstRoom()); });
    // The id is read when the event comes and not now, so the handler gets whatever the selector
    // holds at that moment.
    mode.addListener(ModeSelectorController::GUESS_CHALLENGE, this,
                     [this] { m_guessing->joinChallenge(m_modeSelector->challengeID()); });
    mode.addListener(ModeSelectorController::ADDED_TO_CHALLENGE, this,
                     [this] { m_guessing->joinChallenge(m_modeSelector->addedToChallengeID()); });
    mode.addListener(ModeSelectorController::GET_SCORES_CHALLENGE, this,
                     [this] { m_leaderboard->showScoresChallenge(m_modeSelector->challengeID()); });
    mode.addListener(ModeSelectorController::COLLECT_REWARD_CHALLENGE, this,
                     [this] { m_leaderboard->collectRewardChallenge(m_modeSelector->challengeID()); });
    // The player opened the game through a challenge's reminder.
    mode.addListener(ModeSelectorController::COLLECT_REWARD_CHALLENGE_FROM_NOTIFICATION, this, [this] {
        if (const auto& id = m_modeSelector->challengeIDFromNotification())
            m_leaderboard->collectRewardChallenge(*id);
    });
    mode.addListener(ModeSelectorController::NO_PUBLIC_CHALLENGE_AVAILABLE, this,
                     [this] { m_advices->noAvailablePublicChallenge(); });
    mode.addListener(ModeSelectorController::UPDATED_CHALLENGES, this, &ChallengesLobby::onUpdatedChallenges);

    m_drawing->addListener(DrawChallengeController::REQUEST_SENT, this, &ChallengesLobby::onRequestSent);
    m_drawing->addListener(DrawChallengeController::UPDATE_USER_DATA_REQUIRED, this, &ChallengesLobby::refreshUserData);
    m_advices->addListener(ChallengeAdvicesController::UPDATE_USER_DATA_REQUIRED, this,
                           &ChallengesLobby::refreshUserData);
    m_guessing->addListener(ChallengeGuessController::ON_WIN, this, [this] {
        m_leaderboard->showScoresChallenge(m_guessing->challengeID());
        refreshList();
    });
    m_guessing->addListener(ChallengeGuessController::ON_LOSE, this, &ChallengesLobby::refreshList);
    m_leaderboard->addListener(ChallengeLeaderboardController::REQUEST_UPDATE, this, [this] {
        m_topBar->setGold(runtime::addHeld(m_topBar->gold(), m_leaderboard->coinsReward()));
        // Progress of zero or less leaves the XP display alone, while the gold is added either
        // way.
        if (m_leaderboard->xpProgress() > 0)
            m_topBar->updateXP(m_leaderboard->xpReward(), m_leaderboard->xpProgress());
    });
    m_leaderboard->addListener(ChallengeLeaderboardController::CREATE_CHALLENGE, this,
                               [this] { m_drawing->show(firstRoom()); });
}

// With no lobby, no rooms manager or an empty list, a fresh room made with "0" is returned, so the
// caller gets a room in every case.
std::shared_ptr<GameRoom> ChallengesLobby::firstRoom()
{
    const auto* lobby = MenusManager::instance();
    if (lobby && lobby->roomsManager() && !lobby->roomsManager()->rooms().empty())
        return lobby->roomsManager()->rooms().front();
    return std::make_shared<GameRoom>("0");
}

void ChallengesLobby::onRequestSent()
{
    // Without the list's room no refresh comes: the notice follows at once.
    if (m_modeSelector->apiRoom() && m_modeSelector->apiRoom()->connected()) {
        // The notice now waits for UPDATED_CHALLENGES, so it shows once the list has been renewed.
        m_modeSelector->updateChallenges();
        return;
    }
    onUpdatedChallenges();
}

void ChallengesLobby::onUpdatedChallenges()
{
    // The list is also renewed after a guess is won or lost; this test keeps the notice for a
    // drawing that was sent.
    if (!m_drawing->challengeSent())
        return;
    m_advices->challengePublished();
    m_drawing->onUpdatedChallenges();
}

void ChallengesLobby::refreshUserData()
{
    // destroy clears the room, and from then on a request for user data does nothing.
    if (m_serviceRoom)
        m_serviceRoom->send("getUserData");
}

void ChallengesLobby::refreshList()
{
    m_modeSelector->updateChallenges();
}

void ChallengesLobby::destroy()
{
    // Still null when the first initialize calls destroy, before a selector has been set.
    if (m_modeSelector)
        m_modeSelector->removeListeners(this);
    // The controllers are of different classes, so the list names their common base for the loop.
    // They come from the constructor and are used here without a test, so all four must be given,
    // even if only initialize is called.
    for (runtime::EventDispatcher* each : std::initializer_list<runtime::EventDispatcher*>{
             m_drawing.get(), m_guessing.get(), m_leaderboard.get(), m_advices.get()})
        each->removeListeners(this);
    m_serviceRoom = nullptr;
}

} // namespace game
