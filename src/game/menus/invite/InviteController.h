#pragma once

#include "game/menus/friends/selector/FriendSelectorController.h"

#include <functional>

namespace vantorix {
class ContentAsset;
}

namespace game {

/// Invitations: to play, for friends picked in the friend selector or for one friend who does not play yet, and into
/// the match room the player is in.
class InviteController : public RoomBaseController, public FriendSelectorControllerDelegate {
public:
    static constexpr std::string_view TITLE = "INVITE FRIENDS";

    InviteController();

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    void openInvitePopup();
    /// `closeHandler` runs once when the popup closes without a send.
    void openInviteToRoom(const std::string& roomID, const std::string& gameRoomID,
                          std::function<void()> closeHandler = nullptr);
    void inviteNoPlayer(const std::string& socialId);
    /// The launch parameters that bring an invited player into the room, each value percent-encoded.
    static std::string roomParameters(const std::string& roomID, const std::string& gameRoomID);
    const std::shared_ptr<FriendSelectorController>& selector() const { return m_friendSelector; }
    void destroy() override;

    void friendDataDidLoad(FriendSelectorController& /*selector*/) override {}
    void sentRequestToUser(FriendSelectorController& selector, const runtime::Value& response,
                           std::string_view requestType) override;
    bool shouldClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/) override
    {
        return true;
    }
    void didClosePopup(FriendSelectorController& selector, const Selection& selectedUsers) override;

private:
    std::vector<std::shared_ptr<Friend>> offeredFriends() const;
    void clearRoom();

    std::string m_roomID;
    std::string m_gameRoomID;
    std::function<void()> m_closeHandler;
    std::shared_ptr<FriendSelectorController> m_friendSelector;
};

} // namespace game
