#pragma once

#include "game/mvc/RoomBaseController.h"

#include <functional>

namespace vantorix {
class ContentAsset;
}

namespace game {

class FriendListController;
class GameRoom;
class MenuView;
class ProgressController;
class RoomSelectorController;

/// Builds, shows and hides the main menu of online play, and passes the friends panel's requests on to the lobby.
class MenuController : public RoomBaseController {
public:
    MenuController();
    ~MenuController() override;

    // Set before `initialize`, which hands them on.
    void setOnJoinRoomHandler(std::function<void(const std::string& roomId, const std::string& gameRoomId)> handler)
    {
        m_onJoinRoomHandler = std::move(handler);
    }
    void setOnSignInHandler(std::function<void()> handler) { m_onSignInHandler = std::move(handler); }
    void setOnPlayHandler(std::function<void(const std::shared_ptr<GameRoom>&)> handler)
    {
        m_onPlayHandler = std::move(handler);
    }

    /// Binds the service room, adds the three parts as child controllers and re-dispatches the friends panel's
    /// "invitefriends", "giftfriends", "giftFriend", "askGiftFriend" and "inviteFriend" as its own.
    void initialize(std::shared_ptr<vantorix::Room> room);
    /// Builds the screen on the foreground layer, hidden.
    void createContent();
    void hide();
    void show();
    bool shown() const;
    const std::shared_ptr<MenuView>& menuView() const { return m_menuView; }
    const std::shared_ptr<FriendListController>& friendListController() const { return m_friendListController; }
    const std::shared_ptr<RoomSelectorController>& roomsSelectorController() const { return m_roomsSelectorController; }
    void destroy() override;

private:
    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<RoomSelectorController> m_roomsSelectorController;
    std::shared_ptr<ProgressController> m_progressController;
    std::shared_ptr<FriendListController> m_friendListController;
    std::shared_ptr<MenuView> m_menuView;
    std::function<void(const std::string&, const std::string&)> m_onJoinRoomHandler;
    std::function<void()> m_onSignInHandler;
    std::function<void(const std::shared_ptr<GameRoom>&)> m_onPlayHandler;
};

} // namespace game
