#pragma once

#include "game/mvc/RoomBaseController.h"

#include <functional>

namespace vantorix {
class ContentAsset;
}

namespace game {

class GameRoom;
class MenuView;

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
    void destroy() override;

private:
    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<MenuView> m_menuView;
};

} // namespace game
