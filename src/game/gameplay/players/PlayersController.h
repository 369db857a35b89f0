/*
 * Declares the controller that owns the match's players and feeds them to the list view as its
 * data provider. Messages arrive at the private handlers, which change the roster; the public
 * getters let other code read it. Three flags carry match state from one message to the next, and
 * the feedback popups are held here until their end callbacks or destroy remove them.
 */
#pragma once

#include "game/gameplay/players/PlayersViewDataProvider.h"
#include "game/mvc/RoomBaseController.h"

#include <vector>

namespace vantorix {
class ContentAsset;
}

namespace game {

class AllGuessedView;
class CorrectGuessingAdviceView;
class GameplayControllerDelegate;
class OtherGuessingAdviceView;
class Player;
class PlayersView;

/// The match's roster, kept from the room's messages, and the players list that shows it.
class PlayersController : public RoomBaseController, public PlayersViewDataProvider {
public:
    GameplayControllerDelegate* delegate() const { return m_delegate; }
    // Not owned; destroy forgets it. Most uses check for null, so the controller also works
    // without one.
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }

    /// The view is set by now. The check marks start over `chatAnchor`, the congratulations over `canvasAnchor`.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset,
                    runtime::Object* chatAnchor = nullptr, runtime::Object* canvasAnchor = nullptr);
    void destroy() override;

    int myId() const { return m_myId; }
    /// Null for an id that is not in the roster.
    std::shared_ptr<Player> playerById(int id) const;
    std::string playerNameById(int id) const;
    std::string playerImageUrlById(int id) const;
    std::shared_ptr<Player> userDataForIndex(PlayersView& view, int index) override;
    bool isWaiting() const override;
    /// Zeroes every score when the local player is next let into the match.
    void resetScores() { m_pendingReset = true; }
    // The roster without the local player, as a new vector whose Player objects are shared.
    std::vector<std::shared_ptr<Player>> getPlayers() const;
    const std::vector<std::shared_ptr<Player>>& roster() const { return m_roster; }

private:
    // Null when the view is missing or of another type.
    PlayersView* playersView() const;
    void redraw();
    std::shared_ptr<Player> makePlayer(const vantorix::MultiplayerMessage& message, int group);
    // Index in the roster, or -1 when the id is not listed.
    int positionOf(int id) const;
    void setDrawer(int id);
    // The message's id must already be in the roster.
    void credit(const vantorix::MultiplayerMessage& message);
    void clearRound(bool zeroScores);

    void onInit(const vantorix::MultiplayerMessage& message);
    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onJoin(const vantorix::MultiplayerMessage& message);
    void onLeft(const vantorix::MultiplayerMessage& message);
    void onAvatarChanged(const vantorix::MultiplayerMessage& message);
    void onWaitingPlayersJoined(const vantorix::MultiplayerMessage& message);
    void onDrawOrTurn(const vantorix::MultiplayerMessage& message);
    void onInRoundPlay(const vantorix::MultiplayerMessage& message);
    void onGuessed(const vantorix::MultiplayerMessage& message);
    void onCorrect(const vantorix::MultiplayerMessage& message);
    void onAllGuessed(const vantorix::MultiplayerMessage& message);
    void onReset(const vantorix::MultiplayerMessage& message);
    void onNoPlayers();
    void onStart();
    // Being let in after a win is no longer reported as starting a match.
    void onWin() { m_inMatch = false; }
    void onInvite();
    /// To the analytics service, when there is one.
    void reportLevelEvent(const std::string& name);

    void showCheckMark(int slot);
    void showOwnGuess(int points, int slot, bool showPoints);
    void removeFeedback(const std::shared_ptr<class Popup>& popup);

    std::vector<std::shared_ptr<Player>> m_roster;
    // Stays -1 until INIT arrives.
    int m_myId = -1;
    // Shares its object with the roster, so an award added here shows in the drawer's row.
    std::shared_ptr<Player> m_drawer;
    // Raised by resetScores; lowered once the reset is done, or when IN_ROUND_PLAY makes it void.
    bool m_pendingReset = false;
    // True until the match's first START, which reports the analytics events.
    bool m_newMatch = true;
    bool m_inMatch = false;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    // Weak, so the anchors are not kept alive from here.
    runtime::Weak<runtime::Object> m_chatAnchor;
    runtime::Weak<runtime::Object> m_canvasAnchor;
    GameplayControllerDelegate* m_delegate = nullptr;
    std::vector<std::shared_ptr<OtherGuessingAdviceView>> m_checkMarks;
    std::shared_ptr<CorrectGuessingAdviceView> m_ownGuess;
    std::shared_ptr<AllGuessedView> m_allGuessed;
};

} // namespace game
