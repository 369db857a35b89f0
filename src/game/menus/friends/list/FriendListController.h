#pragma once

#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/FriendsViewDataProvider.h"
#include "game/menus/friends/FriendsViewDelegate.h"
#include "game/menus/friends/list/FriendListEvent.h"
#include "game/menus/friends/tooltip/RoomTooltipController.h"
#include "game/menus/logic/players/Friend.h"
#include "game/mvc/RoomBaseController.h"

#include <functional>
#include <map>
#include <vector>

namespace vantorix {
class ContentAsset;
class UIContainer;
} // namespace vantorix

namespace game {

class FriendCell;
class FriendManager;

/// Fills the friends bar: the server's friends by level, then up to three friends who do not play yet.
class FriendListController : public RoomBaseController,
                             public FriendsViewDataProvider,
                             public FriendsViewDelegate,
                             public RoomToolTipDelegate {
public:
    static constexpr std::string_view ONLINE_TYPE = "friendOn";
    static constexpr std::string_view AWAY_TYPE = "friendAway";
    static constexpr std::string_view OFFLINE_TYPE = "friendOff";
    static constexpr std::string_view NOPLAYER_TYPE = "friend_Invite";
    static constexpr std::size_t PICKED_NON_PLAYERS = 3;

    void setView(std::shared_ptr<FriendsView> view) { m_view = std::move(view); }
    void setOnSignInHandler(std::function<void()> handler) { m_onSignIn = std::move(handler); }
    /// Called with the friend's match room id and its lobby room id.
    void setOnJoinRoomHandler(std::function<void(const std::string&, const std::string&)> handler)
    {
        m_onJoinRoom = std::move(handler);
    }
    /// The main menu hides: so does the room tooltip.
    void hide();
    const std::shared_ptr<RoomTooltipController>& roomTooltip() const { return m_roomTooltip; }

    std::optional<runtime::Point> toolTipPositionForFriend(RoomTooltipController& tooltip,
                                                           const Friend& friendRecord) override;
    void joinRoomButtonPressed(RoomTooltipController& tooltip) override;
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;

    const std::vector<std::shared_ptr<Friend>>& rows() const { return m_rows; }
    static std::string_view typeOf(const Friend& row);

    int numberOfRows(FriendsView& view) override;
    std::shared_ptr<vantorix::UIComponent> cellAtIndex(FriendsView& view, int row) override;
    double cellHeightAtIndex(FriendsView& view, int row) override;

private:
    void buildRows();
    void topUpPicks();
    void wire(const std::shared_ptr<FriendCell>& cell);
    void onCellEvent(std::string_view what, const FriendCell& cell);
    /// Reminds an absent friend through the social network.
    static void nudge(const Friend& friendRecord);
    std::shared_ptr<Friend> rowOf(const FriendCell& cell) const;
    /// Whether the display mode leaves the row out.
    bool hidden(const Friend& row) const;

    std::shared_ptr<FriendsView> m_view;
    std::shared_ptr<vantorix::ContentAsset> m_asset;
    FriendManager* m_friends = nullptr;
    std::function<void()> m_onSignIn;
    std::function<void(const std::string&, const std::string&)> m_onJoinRoom;
    std::shared_ptr<RoomTooltipController> m_roomTooltip;
    std::vector<std::shared_ptr<Friend>> m_rows;
    std::vector<std::shared_ptr<Friend>> m_picks;
    std::vector<std::shared_ptr<Friend>> m_pool;
    std::map<std::string, double, std::less<>> m_heights;
    /// One of the view's mode events, "allFriends" or "onlineFriends".
    std::string m_displayMode{FriendsView::ALL_FRIENDS};
};

} // namespace game
