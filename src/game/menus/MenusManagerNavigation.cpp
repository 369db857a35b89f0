// The way between the home screen, the rooms, the shop and a match.

#include "game/menus/MenusManager.h"

#include "game/menus/MenusToGameTransition.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/main/MenuController.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/storetutorial/StoreTutorialController.h"
#include "game/menus/storetutorial/StoreTutorialViews.h"

namespace game {

void MenusManager::onBackMainMenuHandler()
{
    hideMainMenu();
    // Before the lobby is built there is no home screen to go to: the build shows it.
    if (m_built)
        m_modeSelector->show();
}

void MenusManager::hideMainMenu()
{
    m_menuController->hide();
}

void MenusManager::showMainMenu()
{
    m_menuController->show();
}

void MenusManager::onMatchStarted()
{
    m_modeSelector->hide();
    m_shopController->setGameRoom(m_menusToGameTransition->room());
}

void MenusManager::goHome()
{
    m_menusToGameTransition->exitGame();
    // Rewards and won achievements wait for the server's word that the shop's tour is over.
    m_storeTutorial->handleStoreTutorial();
    m_shopController->hide();
    m_shopController->setGameRoom(nullptr);
    onBackMainMenuHandler();
}

void MenusManager::onShop()
{
    send(StoreTutorialMessage::STORE_VISITED);
    m_shopController->toggleVisibility();
    if (!m_storeVisited)
        m_storeTutorial->handleSelectColorStore();
    m_storeVisited = true;
}

void MenusManager::playHandler(const std::shared_ptr<GameRoom>& room)
{
    // The room travels in the continuation; the record names it for whoever reads the data.
    m_tutorialController->handlePlay(
        forThisStart([this, room](const runtime::Value&) { m_menusToGameTransition->loadGameRoomType(room); }),
        runtime::Record{{"gameRoom", room ? room->id() : std::string()}});
}

void MenusManager::updateRoomInfo(const std::string& roomId, runtime::Milliseconds date)
{
    m_roomsManager->updateRoomInfo(roomId, date);
}

} // namespace game
