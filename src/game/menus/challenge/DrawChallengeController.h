#pragma once

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/menus/challenge/FirstChallengeAdvices.h"
#include "game/menus/challenge/util/ChallengeLoading.h"
#include "game/menus/challenge/util/ChallengeRoomJoin.h"
#include "game/menus/friends/selector/FriendSelectorController.h"
#include "game/mvc/RoomBaseController.h"

#include <array>

namespace game {

namespace challenge {
class CanvasController;
}

class CanvasView;
class GameRoom;
class DrawChallengeView;
class DrawingToolsController;
class WordSelectorView;

/// Drawing a challenge: a fresh drawing room deals three words, the player draws one of them on a local canvas
/// with the drawing tool bar, and the picture goes out once, as a JPEG, with the chosen word's index as hardness.
class DrawChallengeController : public RoomBaseController,
                                public GameplayControllerDelegate,
                                public FriendSelectorControllerDelegate {
public:
    static constexpr std::string_view REQUEST_SENT = "requestsent";
    static constexpr std::string_view OUT_OF_TICKETS = "outoftickets";
    static constexpr std::string_view UPDATE_USER_DATA_REQUIRED = "updateuserdatarequired";
    /// The joining popup was given up: the lobby shows itself again.
    static constexpr std::string_view GAVE_UP = "gaveup";
    /// The player closed the word selector or the drawing before sending.
    static constexpr std::string_view CLOSED = "closed";
    static constexpr int JPEG_QUALITY = 80;

    DrawChallengeController();
    ~DrawChallengeController() override;

    /// `friends` are offered in the friend selector, in that order.
    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::string playerName,
                    std::vector<std::shared_ptr<Friend>> friends);
    /// Starts anew on a fresh drawing room; the lobby room's id goes into the room's data. With `showTutorial`, the
    /// teacher's advices of a first challenge come with it.
    void show(std::shared_ptr<GameRoom> gameRoom, bool showTutorial = false);
    /// One more join of the drawing room, the lobby room kept.
    void tryToReconnect();
    /// The lobby's challenge list has been refreshed after the send.
    void onUpdatedChallenges();
    /// True once the server confirmed the send, until `onUpdatedChallenges`; a lobby restart keeps it.
    bool challengeSent() const { return m_challengeSent; }
    void hide();
    void destroy() override;

    const std::shared_ptr<WordSelectorView>& wordSelector() const { return m_wordSelector; }
    const std::shared_ptr<DrawChallengeView>& drawingPopup() const { return m_drawChallengeView; }
    /// While the drawing popup is shown.
    const std::shared_ptr<challenge::CanvasController>& canvasController() const { return m_canvasController; }
    const FirstChallengeAdvices& advices() const { return m_advices; }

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
    std::vector<std::shared_ptr<Player>> getPlayers() override;
    int getCurrentGold() override;
    int getCurrentTickets() override;
    void buyGold() override;
    void buyTickets() override;

    void friendDataDidLoad(FriendSelectorController& selector) override;
    void sentRequestToUser(FriendSelectorController& selector, const runtime::Value& response,
                           std::string_view requestType) override;
    bool shouldClosePopup(FriendSelectorController& selector, const Selection& selectedUsers) override;
    void didClosePopup(FriendSelectorController& selector, const Selection& selectedUsers) override;
    const std::shared_ptr<FriendSelectorController>& friendSelector() const { return m_friendSelectorController; }
    /// Friends are picked in the friend selector; with none picked the drawing goes to everyone.
    void openInviteToRoom();

private:
    std::shared_ptr<vantorix::Room> makeRequest() const;
    void onJoined(const std::shared_ptr<vantorix::Room>& room);
    void onGaveUp();
    void onWordsSet(const vantorix::MultiplayerMessage& message);
    void fillSlots(const vantorix::MultiplayerMessage& message);
    void onBuy();
    void onWordsBought(const vantorix::MultiplayerMessage& message);
    void onNoEnoughTickets();
    void onChoseWord();
    void closeWordSelector();
    void closeDrawing();
    void onClosedUnsent();
    void prepareFriendSelector();
    void onNoFriendsSelected();
    void sendChallengeWithoutInvites();
    void sendChallenge(const std::string& requestId, const std::string& recipients);
    void onChallengeSent();
    void disconnectRoom();

    std::shared_ptr<vantorix::Room> m_serviceRoom;
    std::string m_playerName;
    std::vector<std::shared_ptr<Friend>> m_friends;
    std::shared_ptr<GameRoom> m_gameRoom;
    std::array<std::string, 3> m_words;
    int m_hardnessLevel = 0;
    std::string m_bitmapBytes;
    bool m_sending = false;
    bool m_challengeSent = false;
    /// Whether the friend selector may close: not after a request went out, until the server took the challenge.
    bool m_shouldClose = true;
    std::shared_ptr<FriendSelectorController> m_friendSelectorController = std::make_shared<FriendSelectorController>();
    bool m_showTutorial = false;
    FirstChallengeAdvices m_advices;
    ChallengeRoomJoin m_join;
    ChallengeLoading m_loadingView;
    ChallengeLoading m_loadingUpdateChallenges;
    std::shared_ptr<WordSelectorView> m_wordSelector;
    std::shared_ptr<DrawChallengeView> m_drawChallengeView;
    std::shared_ptr<challenge::CanvasController> m_canvasController;
    std::shared_ptr<DrawingToolsController> m_drawingToolsController;
};

} // namespace game
