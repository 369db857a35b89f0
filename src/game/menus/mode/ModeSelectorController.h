#pragma once

#include "game/menus/challenge/list/ChallengeDataEntry.h"
#include "game/menus/challenge/util/ChallengeLoading.h"
#include "game/menus/challenge/util/ChallengeRoomJoin.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

namespace game {

class ModeSelectorView;
class Popup;

/// The lobby's home screen and its own room for the player's challenges.
class ModeSelectorController : public RoomBaseController {
public:
    static constexpr std::string_view ONLINE_SELECTED = "onlineselected";
    static constexpr std::string_view CHALLENGE_SELECTED = "challengeselected";
    static constexpr std::string_view GUESS_CHALLENGE = "guesschallenge";
    static constexpr std::string_view GET_SCORES_CHALLENGE = "scorechallenge";
    static constexpr std::string_view COLLECT_REWARD_CHALLENGE = "collectrewardchallenge";
    static constexpr std::string_view COLLECT_REWARD_CHALLENGE_FROM_NOTIFICATION =
        "collectrewardchallengefromnotification";
    static constexpr std::string_view ADDED_TO_CHALLENGE = "addedtochallenge";
    static constexpr std::string_view NO_PUBLIC_CHALLENGE_AVAILABLE = "nopublicchallengeavailable";
    static constexpr std::string_view UPDATED_CHALLENGES = "updatedchallenges";
    static constexpr runtime::Milliseconds RECONNECT_WAIT = ReconnectTimer::WAIT;
    /// Between two joins that the server refused.
    static constexpr runtime::Milliseconds RETRY_PAUSE = ChallengeRoomJoin::RETRY_PAUSE;
    static constexpr std::string_view REMINDER_TITLE = "Plumaroo";
    static constexpr std::string_view REMINDER_BODY = "A challenge is ready to be collected in Plumaroo!";
    static constexpr std::string_view REMINDER_ACTION = "OK";

    ModeSelectorController();
    ~ModeSelectorController() override;

    /// Joins the challenge list's room.
    void initialize();
    void updateChallenges();
    void startButtosAnim();
    void show();
    void hide();
    bool shown() const { return m_modeSelectorView != nullptr; }
    const std::shared_ptr<ModeSelectorView>& view() const { return m_modeSelectorView; }
    std::string challengeID() const;
    const std::string& addedToChallengeID() const { return m_addedToChallengeID; }
    const std::optional<std::string>& challengeIDFromNotification() const { return m_challengeIDFromNotification; }
    const std::vector<ChallengeDataEntry>& challengesData() const { return m_challengesData; }
    void setChallengesData(std::vector<ChallengeDataEntry> entries) { m_challengesData = std::move(entries); }
    void destroy() override;

private:
    std::shared_ptr<vantorix::Room> makeRequest() const;
    void onJoined(const std::shared_ptr<vantorix::Room>& room);
    void tryToReconnect();
    void onChallenges(const vantorix::MultiplayerMessage& message);
    void remind();
    void onAddedToChallenge(const vantorix::MultiplayerMessage& message);
    void onNoPublicChallenge();
    void onNoMoney();
    void onCurrentMoney(const vantorix::MultiplayerMessage& message);
    void onGetChallenge();

    std::shared_ptr<ModeSelectorView> m_modeSelectorView;
    /// The waiting popup while an "addToChallenge" is unanswered, and its 20 s timer, after which a click on its
    /// overlay takes it down.
    std::shared_ptr<Popup> m_loadingView;
    runtime::Timer m_loadingTimer;
    ChallengeLoading m_loading{m_loadingView, m_loadingTimer};
    /// One more join every 20 seconds while the list's room is not joined; made by the first `initialize` after a
    /// teardown.
    std::shared_ptr<ReconnectTimer> m_reconnectTimer;
    ChallengeRoomJoin m_join{m_reconnectTimer};
    std::vector<ChallengeDataEntry> m_challengesData;
    std::string m_addedToChallengeID;
    std::optional<std::string> m_challengeIDFromNotification;
};

} // namespace game
