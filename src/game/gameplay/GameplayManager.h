/*
 * Keeps the state of one match at a time: the room, the progress flags and the controllers and
 * views on screen. Messages and notices from the match arrive at the private on... handlers, and
 * requests from the controllers arrive at the GameplayControllerDelegate overrides, so the
 * controllers need not know one another. onMatchStart and onMatchEnd switch one flag through
 * setMatchStarted, and clock ticks go out again as an event. The lobby is reached through a plain
 * pointer that may be null.
 */
#pragma once

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/mvc/View.h"

#include <functional>

namespace runtime {
class KeyEvent;
}

namespace vantorix {
class ContentAsset;
class MultiplayerMessage;
class Room;
} // namespace vantorix

namespace game {

// Declarations suffice here because the header holds these types only behind pointers. Code that
// calls through one of the accessors must include that part's own header.
class CanvasController;
class CanvasView;
class ChatController;
class ChatView;
class DrawingAdviceController;
class FullRoomController;
class GuessingAdviceController;
class HintController;
class GameplayLayoutManager;
class IndicationController;
class LeftView;
class RightView;
class IngameTutorialController;
class MessageBarController;
class NextDrawingAdviceController;
class NobodyGuessedController;
class StartingGameController;
class TimesUpController;
class WaitingGameController;
class WaitingPlayersController;
class WaitingRoundController;
class WarningController;
class MatchLobby;
class PlayerReportingController;
class PlayersController;
class PlayersView;
class ScoreController;
class TimerController;
class ToolsController;
class ToolsView;
class WordsController;

/// The root of the match screen: it builds the screen for one match room, wires the match's controllers to it, and
/// leaves the match for every reason the match knows.
class GameplayManager : public View, public GameplayControllerDelegate {
public:
    // These four are plain char pointers, which turn into the std::string that exitGame takes
    // without a cast; a std::string_view would not.
    static constexpr auto REASON_NO_MONEY = "noMoney";
    static constexpr auto MULTISESSION = "multisession";
    static constexpr auto UNLOCKED_ROOM = "unlockedroom";
    static constexpr auto NO_ENOUGH_TICKETS = "noenoughtickets";
    static constexpr std::string_view MATCH_STATUS_CHANGE = "matchStatusChange";
    static constexpr std::string_view CLOCK_TICK = "clockTick";

    GameplayManager();
    // Defined out of line because m_layoutManager is a unique_ptr to a type only declared here: a
    // destructor generated in this header could not delete it and would not compile.
    ~GameplayManager() override;

    /// The last one made.
    static GameplayManager* current();

    /// Null until the lobby says where its services are; a match without them plays on, silent about money.
    void setLobby(MatchLobby* lobby) { m_lobby = lobby; }
    // Tells that a room is held, not that play has begun; matchStarted() answers that.
    bool isActive() const { return m_room != nullptr; }
    void init(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    void destroy() override;
    // May be empty, and calling an empty std::function throws, so test it first. The reference
    // shows any later replacement; copy it to keep the present handler.
    const std::function<void()>& exitGameHandler() const { return m_exitGameHandler; }
    void setExitGameHandler(std::function<void()> handler) { m_exitGameHandler = std::move(handler); }
    void handleKeyDown(const runtime::KeyEvent& event);
    /// Nothing without a room.
    void exitGame(const std::string& reason = {});

    bool initialized() const { return m_initialized; }
    bool matchStarted() const { return m_matchStarted; }
    // This accessor and those below return the member itself, not a copy of the pointer. A caller
    // that must keep a part alive copies the shared_ptr, since the reference follows whatever the
    // member holds next.
    const std::shared_ptr<LeftView>& leftView() const { return m_leftView; }
    const std::shared_ptr<RightView>& rightView() const { return m_rightView; }
    const std::shared_ptr<CanvasController>& canvasController() const { return m_canvasController; }
    const std::shared_ptr<CanvasView>& canvasView() const { return m_canvasView; }
    const std::shared_ptr<ChatController>& chatController() const { return m_chatController; }
    const std::shared_ptr<ChatView>& chatView() const { return m_chatView; }
    const std::shared_ptr<PlayersController>& playersController() const { return m_playersController; }
    const std::shared_ptr<PlayersView>& playersView() const { return m_playersView; }
    const std::shared_ptr<ToolsController>& toolsController() const { return m_toolsController; }
    const std::shared_ptr<ToolsView>& toolsView() const { return m_toolsView; }
    const std::shared_ptr<WordsController>& wordsController() const { return m_wordsController; }
    const std::shared_ptr<TimerController>& timerController() const { return m_timerController; }
    const std::shared_ptr<ScoreController>& scoreController() const { return m_scoreController; }
    const std::shared_ptr<MessageBarController>& messageBarController() const { return m_messageBarController; }
    const std::shared_ptr<WaitingGameController>& waitingGameController() const { return m_waitingGameController; }
    const std::shared_ptr<StartingGameController>& startingGameController() const { return m_startingGameController; }
    const std::shared_ptr<PlayerReportingController>& playerReportingController() const
    {
        return m_playerReportingController;
    }

    // In the overrides from here on, sender is the controller that asks. The last five, for the
    // player list and the money, take no sender and so cannot answer one controller differently
    // from another.
    std::string getPlayerNameById(Controller& sender, int playerId) override;
    std::string getPlayerImageURL(Controller& sender, int playerId) override;
    std::string resolvePlayerImageURL(Controller& sender, const std::string& userId, int avatar) override;
    Word getSelectedWord(Controller& sender) override;
    bool isPlayerDrawing(Controller& sender) override;
    void leftToMainMenu(Controller& sender) override;
    void wordSelected(Controller& sender) override;
    int getMyId(Controller& sender) override;
    void skippedDrawing(Controller& sender) override;
    void selectedTool(Controller& sender, int toolType, int toolItem, const runtime::Value& data) override;
    void changedStrokeColor(Controller& sender, std::int32_t color) override;
    void inviteFriends(Controller& sender) override;
    void sendDrawing(Controller& sender) override;
    void sendReport(Controller& sender) override;
    std::string getRoomId(Controller& sender) override;
    void resetScores(Controller& sender) override;
    // The vector is the caller's own to change, but its Player objects are shared.
    std::vector<std::shared_ptr<Player>> getPlayers() override;
    int getCurrentGold() override;
    int getCurrentTickets() override;
    void buyGold() override;
    void buyTickets() override;

private:
    /// The notices, in the order in which they are initialised.
    std::vector<std::shared_ptr<IndicationController>> notices() const;
    void onClockTick() { dispatch(CLOCK_TICK); }
    /// The lobby room of the match, from the room's data.
    std::string gameRoomId() const;
    // Both onMatchStart and onMatchEnd go through here, so work tied to the change of state
    // belongs here rather than in either handler.
    void setMatchStarted(bool started);
    void onInit(const vantorix::MultiplayerMessage& message);
    void onLevelUp(const vantorix::MultiplayerMessage& message);
    // Takes no message, like onNoEnoughTickets below, so whatever came with the notice is not
    // available here.
    void onNoMoney();
    void onNoEnoughTickets();
    void onUpdateMoney(const vantorix::MultiplayerMessage& message);
    void onUpdateTickets(const vantorix::MultiplayerMessage& message);
    void onKick(const vantorix::MultiplayerMessage& message);
    void onDisconnect();
    void onMatchStart() { setMatchStarted(true); }
    void onMatchEnd() { setMatchStarted(false); }

    // Whether this is null is the whole answer of isActive().
    std::shared_ptr<vantorix::Room> m_room;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::function<void()> m_exitGameHandler;
    // Not owned: the lobby must outlive its use here, or be taken back with setLobby(nullptr).
    MatchLobby* m_lobby = nullptr;
    bool m_initialized = false;
    bool m_matchStarted = false;
    bool m_chatFocusEnabled = true;

    std::shared_ptr<CanvasController> m_canvasController;
    std::shared_ptr<ChatController> m_chatController;
    std::shared_ptr<PlayersController> m_playersController;
    std::shared_ptr<ToolsController> m_toolsController;
    std::shared_ptr<WordsController> m_wordsController;
    std::shared_ptr<ScoreController> m_scoreController;
    std::shared_ptr<TimerController> m_timerController;
    std::shared_ptr<IngameTutorialController> m_tutorialController;
    std::shared_ptr<WaitingPlayersController> m_waitingPlayersController;
    std::shared_ptr<StartingGameController> m_startingGameController;
    std::shared_ptr<DrawingAdviceController> m_drawingAdviceController;
    std::shared_ptr<GuessingAdviceController> m_guessingAdviceController;
    std::shared_ptr<WarningController> m_warningController;
    std::shared_ptr<WaitingRoundController> m_waitingRoundController;
    std::shared_ptr<WaitingGameController> m_waitingGameController;
    std::shared_ptr<FullRoomController> m_fullRoomController;
    std::shared_ptr<NextDrawingAdviceController> m_nextDrawingAdviceController;
    std::shared_ptr<NobodyGuessedController> m_nobodyGuessedController;
    std::shared_ptr<HintController> m_hintController;
    std::shared_ptr<TimesUpController> m_timesUpController;
    std::shared_ptr<MessageBarController> m_messageBarController;
    std::shared_ptr<PlayerReportingController> m_playerReportingController;

    std::shared_ptr<CanvasView> m_canvasView;
    std::shared_ptr<ChatView> m_chatView;
    std::shared_ptr<PlayersView> m_playersView;
    std::shared_ptr<ToolsView> m_toolsView;
    // Members are destroyed in reverse order, and LeftView holds plain pointers to the chat and
    // players views given to it. Keep it declared below those views, so that this pointer is
    // released before theirs.
    std::shared_ptr<LeftView> m_leftView;
    std::shared_ptr<RightView> m_rightView;
    // Held by this manager alone and declared last, so it is destroyed while the pointers to the
    // controllers and views above are still held.
    std::unique_ptr<GameplayLayoutManager> m_layoutManager;
};

} // namespace game
