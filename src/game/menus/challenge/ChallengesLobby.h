#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace vantorix {
class Room;
}

namespace game {

class ChallengeAdvicesController;
class Friend;
class GameRoom;
class ChallengeGuessController;
class ChallengeLeaderboardController;
class DrawChallengeController;
class ModeSelectorController;
class TopBarView;

/// The way the lobby's challenge screens, which the lobby owns, reach each other, the home screen and the top bar.
class ChallengesLobby : public runtime::EventDispatcher {
public:
    ChallengesLobby(std::shared_ptr<DrawChallengeController> drawing,
                    std::shared_ptr<ChallengeGuessController> guessing,
                    std::shared_ptr<ChallengeLeaderboardController> leaderboard,
                    std::shared_ptr<ChallengeAdvicesController> advices);
    ~ChallengesLobby() override;

    /// After the player's data has loaded; `serviceRoom` answers "getUserData". `friends` are offered when a
    /// challenge goes to friends.
    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::shared_ptr<ModeSelectorController> modeSelector,
                    std::shared_ptr<TopBarView> topBar, std::string playerName, std::string playerId,
                    const std::vector<std::shared_ptr<Friend>>& friends);
    /// Stops listening; the lobby destroys the screens.
    void destroy();

    const std::shared_ptr<DrawChallengeController>& drawing() const { return m_drawing; }
    const std::shared_ptr<ChallengeGuessController>& guessing() const { return m_guessing; }
    const std::shared_ptr<ChallengeLeaderboardController>& leaderboard() const { return m_leaderboard; }

private:
    void onUpdatedChallenges();
    void onRequestSent();
    void refreshUserData();
    void refreshList();
    /// The first room of the lobby's catalogue, where a challenge is drawn.
    static std::shared_ptr<GameRoom> firstRoom();

    std::shared_ptr<vantorix::Room> m_serviceRoom;
    std::shared_ptr<ModeSelectorController> m_modeSelector;
    std::shared_ptr<TopBarView> m_topBar;
    std::shared_ptr<DrawChallengeController> m_drawing;
    std::shared_ptr<ChallengeGuessController> m_guessing;
    std::shared_ptr<ChallengeLeaderboardController> m_leaderboard;
    std::shared_ptr<ChallengeAdvicesController> m_advices;
};

} // namespace game
