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

/// Builds, shows and hides the main menu of online play.
class MenuController : public RoomBaseController {
public:
    MenuController();
    ~MenuController() override;

    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    /// Builds the screen on the foreground layer, hidden.
    void createContent();
    void hide();
    void show();
    bool shown() const;
    const std::shared_ptr<MenuView>& menuView() const { return m_menuView; }
    /// Its events reach the lobby from here.
    const std::shared_ptr<FriendListController>& friendListController() const { return m_friendListController; }
    void setOnSignInHandler(std::function<void()> handler) { m_onSignIn = std::move(handler); }
    void destroy() override;

private:
    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<MenuView> m_menuView;
    std::shared_ptr<ProgressController> m_progressController;
    std::shared_ptr<FriendListController> m_friendListController;
    std::function<void()> m_onSignIn;
};

} // namespace game
