/*
 * Runs one match at a time on the in-game screen: init builds the screen for a room and wires up
 * the controllers, exitGame leaves the room, and destroy takes the screen down. The controllers do
 * the work and reach one another through this object, their delegate, which passes each question
 * to the controller that can answer it. Room messages about gold, tickets and levels go on to the
 * lobby, which is optional and is checked before use. The controllers and views are made once in
 * the constructor and initialised again by init.
 */
#include "game/gameplay/GameplayManager.h"

#include "game/gameplay/GameplayLayoutManager.h"
#include "game/gameplay/LeftView.h"
#include "game/gameplay/MatchLobby.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/RightView.h"
#include "game/gameplay/canvas/CanvasController.h"
#include "game/gameplay/chat/ChatController.h"
#include "game/gameplay/chat/ChatView.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/indications/drawing/DrawingAdviceController.h"
#include "game/gameplay/indications/fullroom/FullRoomController.h"
#include "game/gameplay/indications/guessing/GuessingAdviceController.h"
#include "game/gameplay/indications/hint/HintController.h"
#include "game/gameplay/indications/messagebar/MessageBarController.h"
#include "game/gameplay/indications/nextdrawing/NextDrawingAdviceController.h"
#include "game/gameplay/indications/nobodyguessed/NobodyGuessedController.h"
#include "game/gameplay/indications/startinggame/StartingGameController.h"
#include "game/gameplay/indications/timesUp/TimesUpController.h"
#include "game/gameplay/indications/waiting/WaitingGameController.h"
#include "game/gameplay/indications/waitingplayers/WaitingPlayersController.h"
#include "game/gameplay/indications/waitinground/WaitingRoundController.h"
#include "game/gameplay/indications/warning/WarningController.h"
#include "game/gameplay/players/Player.h"
#include "game/gameplay/players/PlayersController.h"
#include "game/gameplay/players/PlayersView.h"
#include "game/gameplay/score/ScoreController.h"
#include "game/gameplay/timer/TimerController.h"
#include "game/gameplay/tools/ToolsController.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/gameplay/tutorial/IngameTutorialController.h"
#include "game/gameplay/words/WordsController.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/reporting/PlayerReportingController.h"
#include "protocol/messages/Match.h"
#include "runtime/display/Container.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/analytics/AnalyticManager.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

namespace {

// The manager constructed last, not owned; null once that one has been destroyed.
GameplayManager* s_current = nullptr;

} // namespace

// The layout manager's initialiser dereferences the left and right views, so the class has to
// declare it after both: members are built in the order of declaration, not in the order of this
// list.
GameplayManager::GameplayManager()
    : m_canvasController(std::make_shared<CanvasController>()),
      m_chatController(std::make_shared<ChatController>()),
      m_playersController(std::make_shared<PlayersController>()),
      m_toolsController(std::make_shared<ToolsController>()),
      m_wordsController(std::make_shared<WordsController>()),
      m_scoreController(std::make_shared<ScoreController>()),
      m_timerController(std::make_shared<TimerController>()),
      m_tutorialController(std::make_shared<IngameTutorialController>()),
      m_waitingPlayersController(std::make_shared<WaitingPlayersController>()),
      m_startingGameController(std::make_shared<StartingGameController>()),
      m_drawingAdviceController(std::make_shared<DrawingAdviceController>()),
      m_guessingAdviceController(std::make_shared<GuessingAdviceController>()),
      m_warningController(std::make_shared<WarningController>()),
      m_waitingRoundController(std::make_shared<WaitingRoundController>()),
      m_waitingGameController(std::make_shared<WaitingGameController>()),
      m_fullRoomController(std::make_shared<FullRoomController>()),
      m_nextDrawingAdviceController(std::make_shared<NextDrawingAdviceController>()),
      m_nobodyGuessedController(std::make_shared<NobodyGuessedController>()),
      m_hintController(std::make_shared<HintController>()),
      m_timesUpController(std::make_shared<TimesUpController>()),
      m_messageBarController(std::make_shared<MessageBarController>()),
      m_playerReportingController(std::make_shared<PlayerReportingController>()),
      m_canvasView(std::make_shared<CanvasView>()),
      m_chatView(std::make_shared<ChatView>()),
      m_playersView(std::make_shared<PlayersView>()),
      m_toolsView(std::make_shared<ToolsView>()),
      m_leftView(std::make_shared<LeftView>()),
      m_rightView(std::make_shared<RightView>()),
      m_layoutManager(std::make_unique<GameplayLayoutManager>(*this, *m_leftView, *m_rightView))
{
    s_current = this;
}

GameplayManager::~GameplayManager()
{
    // A newer manager may have been constructed before this one goes, and its entry must stay.
    if (s_current == this)
        s_current = nullptr;
}

GameplayManager* GameplayManager::current()
{
    return s_current;
}

// Expects a live room, and the lobby already set if there is to be one, because the top bar and
// several controllers receive it here. The screen comes first, then the views on its children,
// then the controllers on the views, and the manager's own message handlers last.
void GameplayManager::init(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    m_contentAsset = std::move(contentAsset);
    m_room = std::move(room);
    // An invitation in the previous match may have left this false, which would keep keys from the
    // chat.
    m_chatFocusEnabled = true;

    const auto& ui = *vantorix::services().getUIManager();
    const auto screen = ui.factory()->createUIContainer(m_contentAsset.get(), "ingameUI");
    View::initialize(screen);
    ui.layerManager()->addComponent(vantorix::UILayers::LAYER_FOREGROUND, screen.get());
    // Until the room has welcomed the player, nothing on the screen can be used.
    display()->setChildrenTakeInput(false);

    static_cast<View&>(*m_canvasView).initialize(screen->child<vantorix::UIContainer>("drawingArea"));
    static_cast<View&>(*m_chatView).initialize(screen->child<vantorix::UIContainer>("leftTable.chatHolder"));
    static_cast<View&>(*m_playersView).initialize(screen->child<vantorix::UIContainer>("leftTable.friendsHolder"));
    static_cast<View&>(*m_toolsView).initialize(screen->child<vantorix::UIContainer>("bottonBar"));
    // Unlike the four views above, the side views take the whole screen and not one child of it.
    m_leftView->initialize(display());
    m_rightView->initialize(display());
    m_rightView->setTopBarView(m_lobby ? m_lobby->topBar() : nullptr);

    m_canvasController->setView(m_canvasView);
    m_chatController->setView(m_chatView);
    m_playersController->setView(m_playersView);
    m_toolsController->setView(m_toolsView);

    // Delegates are set before the controllers are initialised, so a room handler bound there can
    // already ask the manager for players or words.
    m_chatController->setDelegate(this);
    m_scoreController->setDelegate(this);
    m_playersController->setDelegate(this);
    m_wordsController->setDelegate(this);
    m_hintController->setDelegate(this);
    m_toolsController->setDelegate(this);
    for (const auto& notice : notices())
        notice->setDelegate(this);

    // The order of the handlers of one message is the order in which these bind.
    m_canvasController->initialize(m_room, m_contentAsset);
    m_playerReportingController->initialize(m_room);
    m_chatController->initialize(m_room, m_lobby);
    m_playersController->initialize(m_room, m_contentAsset, m_chatView.get(), m_canvasView.get());
    m_toolsController->initialize(m_room, m_contentAsset);
    m_waitingGameController->initialize(m_room);
    m_startingGameController->addListener(StartingGameController::CLOCK_TICK, this, &GameplayManager::onClockTick);
    m_wordsController->initialize(m_room, m_contentAsset, m_canvasView.get());
    m_waitingPlayersController->initialize(m_room, m_contentAsset);
    m_startingGameController->initialize(m_room, m_contentAsset);
    m_scoreController->initialize(m_room, m_contentAsset, this, m_lobby, m_canvasView.get());
    for (const auto& notice : std::initializer_list<std::shared_ptr<IndicationController>>{
             m_drawingAdviceController, m_guessingAdviceController, m_warningController, m_waitingRoundController,
             m_fullRoomController, m_nextDrawingAdviceController})
        notice->initialize(m_room, m_contentAsset);
    m_timerController->initialize(m_room, m_contentAsset, m_canvasView.get(), m_lobby);
    m_nobodyGuessedController->initialize(m_room, m_contentAsset);
    // The hint controller is given no lobby; the gold it reports reaches the lobby through this
    // function, which does nothing without one.
    m_hintController->setGoldReceiver(runtime::bound(this, [this](int gold) {
        if (m_lobby)
            m_lobby->setGold(gold);
    }));
    // The rectangle comes from the tools view's container, so that view must have been initialised
    // before this call.
    m_hintController->initialize(m_room, m_contentAsset, m_toolsView->uiContainer()->globalRectangle(),
                                 m_messageBarController.get());
    m_timesUpController->initialize(m_room, m_contentAsset);
    m_messageBarController->initialize(m_room, m_contentAsset);
    m_tutorialController->initialize(m_room, m_lobby);

    m_leftView->setChatView(m_chatView.get());
    m_leftView->setFriendView(m_playersView.get());
    m_rightView->setCanvasView(m_canvasView.get());
    m_rightView->setToolsView(m_toolsView.get());
    // Comes after the side views have their contents, since the layout manager may lay them out at
    // once. Having no lobby counts as mobile, which leaves the drawn layout alone.
    m_layoutManager->init(!m_lobby || m_lobby->isMobile());

    if (m_lobby) {
        m_lobby->setGoHomeEnabled(true);
        // The image number is one above the room id, so id 0 shows image 1.
        m_canvasController->setTopbarImage(m_lobby->selectedRoomId() + 1);
    }

    // The manager binds after its controllers, so when both handle the same message, the
    // controllers have dealt with it by the time these run.
    m_room->addMessageHandler(M::INIT, this, &GameplayManager::onInit);
    m_room->addMessageHandler(M::LEVEL_UP, this, &GameplayManager::onLevelUp);
    m_room->addMessageHandler(M::NO_MONEY, this, &GameplayManager::onNoMoney);
    m_room->addMessageHandler(M::NO_ENOUGH_TICKETS, this, &GameplayManager::onNoEnoughTickets);
    m_room->addMessageHandler(M::UPDATE_MONEY, this, &GameplayManager::onUpdateMoney);
    m_room->addMessageHandler(M::UPDATE_TICKETS, this, &GameplayManager::onUpdateTickets);
    m_room->addMessageHandler(M::KICK, this, &GameplayManager::onKick);
    m_room->addDisconnectHandler(this, &GameplayManager::onDisconnect);
    // Four messages end the running state, DRAW, TURN, NO_PLAYERS and WIN, and only START begins
    // it.
    m_room->addMessageHandler(M::DRAW, this, &GameplayManager::onMatchEnd);
    m_room->addMessageHandler(M::TURN, this, &GameplayManager::onMatchEnd);
    m_room->addMessageHandler(M::START, this, &GameplayManager::onMatchStart);
    m_room->addMessageHandler(M::NO_PLAYERS, this, &GameplayManager::onMatchEnd);
    m_room->addMessageHandler(M::WIN, this, &GameplayManager::onMatchEnd);
    // Assigned directly and not through setMatchStarted, so preparing a screen sends no
    // MATCH_STATUS_CHANGE.
    m_matchStarted = false;
}

// Undoes init so that the same object can serve another match. Controllers go before the views
// they work on, and the base class goes last because the screen is still looked up through it.
void GameplayManager::destroy()
{
    // Listeners hear that the match is over while the controllers are still in place.
    setMatchStarted(false);
    // Holds every controller the constructor makes. A controller added there needs an entry here
    // too, or its destroy is not called when the match ends.
    for (const auto& controller :
         std::initializer_list<std::shared_ptr<Controller>>{m_canvasController,        m_chatController,
                                                            m_playersController,       m_toolsController,
                                                            m_wordsController,         m_waitingPlayersController,
                                                            m_startingGameController,  m_scoreController,
                                                            m_drawingAdviceController, m_guessingAdviceController,
                                                            m_warningController,       m_waitingRoundController,
                                                            m_fullRoomController,      m_nextDrawingAdviceController,
                                                            m_timerController,         m_nobodyGuessedController,
                                                            m_hintController,          m_waitingGameController,
                                                            m_messageBarController,    m_tutorialController,
                                                            m_timesUpController,       m_playerReportingController})
        controller->destroy();
    m_leftView->destroy();
    m_rightView->destroy();
    if (auto* popups = PopupLayoutManager::instance())
        popups->removeAllPopups();
    const auto screen = uiContainer();
    if (screen)
        screen->removeFromParent();
    if (m_exitGameHandler) {
        // The call goes through a copy, so the function stays alive even if it replaces or clears
        // m_exitGameHandler while running.
        const auto handler = m_exitGameHandler;
        handler();
    }
    // Lets onInit accept the first INIT of the next match.
    m_initialized = false;
    View::destroy();
}

// Keys reach the chat only while no invitation is open and no modal popup is raised. Without a
// popup manager, no popup counts as raised.
void GameplayManager::handleKeyDown(const runtime::KeyEvent& event)
{
    const auto* popups = PopupLayoutManager::instance();
    if (m_chatFocusEnabled && !(popups && popups->isModalPopupRaised()))
        m_chatController->handleKeyDown(event);
}

// The one way out of a room, shared by a kick, a lost connection and the player's own leaving. A
// second call finds no room and returns at once. A reason that matches none of those below leaves
// without a notice.
void GameplayManager::exitGame(const std::string& reason)
{
    if (!m_room)
        return;
    if (m_lobby)
        m_lobby->setGoHomeEnabled(false);
    // The member is emptied first, so anything that calls exitGame again during the teardown stops
    // at the check above. The local pointer keeps the room alive until it has been disconnected.
    const auto room = std::exchange(m_room, nullptr);
    // Handlers come off before the disconnect, so leaving on purpose does not come back through
    // onDisconnect.
    room->removeHandlers(this);
    room->disconnect();
    if (const auto& screen = display())
        screen->setChildrenTakeInput(false);
    destroy();
    if (!m_lobby)
        return;
    // The notice has to wait until destroy is done, because destroy removes all popups and would
    // take it away too.
    if (reason == REASON_NO_MONEY)
        m_lobby->outOfGold();
    else if (reason == MULTISESSION)
        m_lobby->showMultisession();
    else if (reason == UNLOCKED_ROOM)
        m_lobby->showUnlockedRoom();
    else if (reason == NO_ENOUGH_TICKETS)
        m_lobby->outOfTickets();
}

// Dispatches on every call, even if the value is the same, so destroy announces the end of a match
// that had not started as well. Listeners should read the state and not assume that it changed.
void GameplayManager::setMatchStarted(bool started)
{
    m_matchStarted = started;
    dispatch(MATCH_STATUS_CHANGE);
}

// The room's welcome. It unlocks the screen that init had locked, answers with the Init request
// and shows the player's gold. A repeated INIT is ignored, so the answer goes out once per match.
void GameplayManager::onInit(const vantorix::MultiplayerMessage& message)
{
    if (m_initialized)
        return;
    m_initialized = true;
    if (const auto& screen = display())
        screen->setChildrenTakeInput(true);
    m_room->send(protocol::match::request::Init::TYPE);
    if (m_lobby)
        m_lobby->setGold(M::getInt(message, P::GOLD));
}

void GameplayManager::onLevelUp(const vantorix::MultiplayerMessage& message)
{
    const int level = M::getInt(message, P::LEVEL);
    if (m_lobby)
        m_lobby->levelUp(level, M::getInt(message, P::ROOM), M::getInt(message, P::GOLD),
                         M::getInt(message, P::AVATAR));
    const auto* services = vantorix::ServiceResolver::current();
    // Level 7 is reported as "ReachLevel7", with "ReachLevel" as the second argument. Services and
    // analytics may both be absent, and then only the lobby hears of the level.
    if (const auto analytics = services ? services->getAnalyticManager() : nullptr)
        analytics->handleCustomEvent("ReachLevel" + std::to_string(level), "ReachLevel");
}

// The player stays in the room here; being put out for lack of gold arrives as a kick with
// REASON_NO_MONEY, and exitGame shows the notice after leaving.
void GameplayManager::onNoMoney()
{
    if (m_lobby)
        m_lobby->outOfGold();
}

void GameplayManager::onNoEnoughTickets()
{
    if (m_lobby)
        m_lobby->outOfTickets();
}

void GameplayManager::onUpdateMoney(const vantorix::MultiplayerMessage& message)
{
    if (m_lobby)
        m_lobby->setGold(M::getInt(message, P::GOLD));
}

void GameplayManager::onUpdateTickets(const vantorix::MultiplayerMessage& message)
{
    if (m_lobby)
        m_lobby->setTickets(M::getInt(message, P::TICKETS));
}

void GameplayManager::onKick(const vantorix::MultiplayerMessage& message)
{
    // Only a message with exactly one item is read as carrying a reason; any other length gives an
    // empty one, and the player leaves without a notice.
    exitGame(message.length() == 1 ? message.getString(0) : std::string());
}

void GameplayManager::onDisconnect()
{
    exitGame();
}

// The delegate methods from here on leave the sender unused: the answer is the same whichever
// controller asks.
std::string GameplayManager::getPlayerNameById(Controller&, int playerId)
{
    return m_playersController->playerNameById(playerId);
}

std::string GameplayManager::getPlayerImageURL(Controller&, int playerId)
{
    return m_playersController->playerImageUrlById(playerId);
}

std::string GameplayManager::resolvePlayerImageURL(Controller&, const std::string& userId, int avatar)
{
    // Without a lobby the address is empty, so callers must be ready for "".
    return m_lobby ? m_lobby->friendAvatar(userId, avatar) : std::string();
}

Word GameplayManager::getSelectedWord(Controller&)
{
    return m_wordsController->selectedWord();
}

bool GameplayManager::isPlayerDrawing(Controller&)
{
    return m_canvasController->drawing();
}

void GameplayManager::leftToMainMenu(Controller&)
{
    exitGame();
}

void GameplayManager::wordSelected(Controller&)
{
    m_timerController->centerTimer();
}

int GameplayManager::getMyId(Controller&)
{
    return m_playersController->myId();
}

void GameplayManager::skippedDrawing(Controller&)
{
    m_canvasController->clear();
}

void GameplayManager::selectedTool(Controller&, int toolType, int toolItem, const runtime::Value& data)
{
    m_canvasController->selectedTool(toolType, toolItem, data);
}

void GameplayManager::changedStrokeColor(Controller&, std::int32_t color)
{
    m_canvasController->setStrokeColor(color);
}

// Needs both a lobby and a room, and does nothing once the room has been left.
void GameplayManager::inviteFriends(Controller&)
{
    if (!m_lobby || !m_room)
        return;
    // Typing meant for the invitation must not reach the chat. handleKeyDown drops keys until the
    // lobby calls back, when the flag is restored and the chat takes the focus again.
    m_chatFocusEnabled = false;
    m_lobby->inviteToRoom(m_room->id(), gameRoomId(), runtime::bound(this, [this] {
                              m_chatFocusEnabled = true;
                              m_chatController->setFocus();
                          }));
}

// The delegate declares this pure virtual, so it must be defined; during a match the call has no
// effect.
void GameplayManager::sendDrawing(Controller&) {}

// The controllers init gives their delegate in one loop. Initialising and destroying go by lists
// of their own, so a new notice has to be entered there as well.
std::vector<std::shared_ptr<IndicationController>> GameplayManager::notices() const
{
    return {m_waitingPlayersController, m_startingGameController, m_drawingAdviceController,
            m_guessingAdviceController, m_warningController,      m_waitingRoundController,
            m_waitingGameController,    m_fullRoomController,     m_nextDrawingAdviceController,
            m_nobodyGuessedController,  m_timesUpController,      m_messageBarController};
}

void GameplayManager::sendReport(Controller&)
{
    // The report takes the canvas as it is at this moment, and is dropped once the room has been
    // left.
    if (m_room)
        m_playerReportingController->report(m_canvasController->bitmapData());
}

std::string GameplayManager::getRoomId(Controller&)
{
    return gameRoomId();
}

std::string GameplayManager::gameRoomId() const
{
    // This id comes from the room's data and is separate from m_room->id(); an invitation passes
    // both. It is empty when there is no room.
    return m_room ? m_room->data()["gameRoomId"].toText() : std::string();
}

void GameplayManager::resetScores(Controller&)
{
    m_playersController->resetScores();
}

std::vector<std::shared_ptr<Player>> GameplayManager::getPlayers()
{
    return m_playersController->getPlayers();
}

int GameplayManager::getCurrentGold()
{
    // Without a lobby the result is 0, which a caller cannot tell from a player who has no gold.
    return m_lobby ? m_lobby->gold() : 0;
}

int GameplayManager::getCurrentTickets()
{
    return m_lobby ? m_lobby->tickets() : 0;
}

void GameplayManager::buyGold()
{
    if (m_lobby)
        m_lobby->addGold();
}

void GameplayManager::buyTickets()
{
    if (m_lobby)
        m_lobby->addTickets();
}

} // namespace game
