/*
 * Keeps one match room from init() until exitGame(), which a caller or the room's disconnect can
 * start, and switches the top bar's way home on and off with it.
 */
#include "game/menus/MatchShell.h"

#include "game/menus/MenusManager.h"
#include "game/menus/view/TopBarView.h"

namespace game {

void MatchShell::init(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    m_room = std::move(room);
    m_contentAsset = std::move(contentAsset);
    m_room->addDisconnectHandler(this, &MatchShell::onDisconnect);
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->enableGoHome(true);
}

void MatchShell::exitGame(const std::string& /*reason*/)
{
    // Emptied first, so a second exitGame(), such as one raised while disconnecting, returns at
    // once.
    const auto room = std::exchange(m_room, nullptr);
    if (!room)
        return;
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->enableGoHome(false);
    room->removeHandlers(this);
    room->disconnect();
    if (m_exitGameHandler)
        m_exitGameHandler();
}

void MatchShell::onDisconnect()
{
    exitGame();
}

} // namespace game
