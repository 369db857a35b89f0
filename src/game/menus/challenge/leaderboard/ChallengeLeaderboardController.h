#pragma once

#include "game/menus/challenge/leaderboard/ChallengeLeaderboardView.h"
#include "game/menus/challenge/leaderboard/InviteCreateNewChallengeView.h"
#include "game/menus/challenge/util/ChallengeLoading.h"
#include "game/menus/challenge/util/ChallengeRoomJoin.h"
#include "game/menus/friends/selector/FriendSelectorController.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"
#include "runtime/services/Request.h"

namespace game {

/// The leaderboard of one challenge on a fresh challenge room, and the collection of its reward once it has ended.
class ChallengeLeaderboardController : public RoomBaseController, public FriendSelectorControllerDelegate {
public:
    static constexpr std::string_view REQUEST_UPDATE = "updaterequest";
    static constexpr std::string_view CREATE_CHALLENGE = "createchallenge";
    static constexpr std::string_view SHOW = "sendRequestData";
    static constexpr std::string_view COLLECT = "collectRequest";
    /// About the 25 frames of a reward's flight, at 30 frames a second.
    static constexpr runtime::Milliseconds UNSEEN_FLIGHT = 850;

    /// `friends` are offered in the friend selector, in that order.
    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::string playerName, std::string playerId,
                    std::vector<std::shared_ptr<Friend>> friends);
    void showScoresChallenge(const std::string& challengeID);
    void collectRewardChallenge(const std::string& challengeID);
    /// One more join, with the challenge and the action of the latest request.
    void tryToReconnect();
    int coinsReward() const { return m_coinsReward; }
    int xpReward() const { return m_xpReward; }
    /// -1 for a challenge that is not the player's own.
    double xpProgress() const { return m_xpProgress; }
    void destroy() override;

    const std::shared_ptr<ChallengeLeaderboardView>& leaderboard() const { return m_leaderboard; }
    const std::shared_ptr<FriendSelectorController>& friendSelector() const { return m_friendSelector; }

    void friendDataDidLoad(FriendSelectorController& /*selector*/) override {}
    void sentRequestToUser(FriendSelectorController& selector, const runtime::Value& response,
                           std::string_view requestType) override;
    bool shouldClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/) override
    {
        return true;
    }
    void didClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/) override {}
    /// A leaderboard row of one player, as the record says it.
    static ChallengeLeaderboardDataEntry rowOf(const runtime::Value& player, const std::string& myId);
    /// The picture of a player who is not on the social network: "male" for a gender that is not a plain name.
    static std::string avatarPath(const std::string& gender);
    /// The public profile of a social player, the id taken as one part of the address.
    static std::string profileAddress(const std::string& socialId);

private:
    void prepareFriendSelector();
    void request(const std::string& challengeID, std::string_view action);
    std::shared_ptr<vantorix::Room> makeRequest() const;
    void onJoined(const std::shared_ptr<vantorix::Room>& room);
    void onGaveUp();
    void onChallengeData(const vantorix::MultiplayerMessage& message);
    void onProfile(unsigned data, const std::string& socialId, const runtime::Response& response);
    void openLeaderboard();
    void onAnimationEnd();
    void onClose();
    void onInvite();
    void onInvited();
    void closeLeaderboard();
    void closeCongratulation();

    std::shared_ptr<vantorix::Room> m_serviceRoom;
    std::string m_playerName;
    std::string m_playerId;
    std::vector<std::shared_ptr<Friend>> m_friends;
    std::string m_challengeID;
    std::string m_action;
    int m_coinsReward = 0;
    int m_xpReward = 0;
    double m_xpProgress = -1;
    bool m_congratulate = false;
    ChallengeRoomJoin m_join;
    ChallengeLoading m_loadingView;
    std::shared_ptr<ChallengeLeaderboardView> m_leaderboard;
    /// A board closed while its reward flew: the rest of the flight passes unseen, and its end is still reported.
    runtime::Timer m_unseenLanding;
    /// The challenge data waiting for the profiles of its social players.
    struct Pending {
        std::vector<ChallengeLeaderboardDataEntry> rows;
        std::vector<std::string> socialIds;
        std::size_t waiting = 0;
        runtime::Value record;
        double xpProgress = -1;
        std::string picture;
    };
    Pending m_pending;
    unsigned m_data = 0;
    std::shared_ptr<FriendSelectorController> m_friendSelector = std::make_shared<FriendSelectorController>();
    std::shared_ptr<InviteCreateNewChallengeView> m_congratulation;
};

} // namespace game
