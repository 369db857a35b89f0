/*
 * Ties the main menu's view to the controllers of its three parts: the rooms, the week's progress
 * and the friends. `initialize` comes first; it binds the service room, sets the callbacks and
 * adds the child controllers. `createContent` then builds the view from the asset found there and
 * gives each controller its part, leaving the menu hidden until `show`. A press on play comes from
 * the view as a position, is turned into a room of the lobby's list here and goes on to the
 * handler.
 */
#include "game/menus/main/MenuController.h"

#include "game/AssetManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/main/MenuView.h"
#include "game/menus/rooms/RoomSelectorController.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/weekly/ProgressController.h"
#include "game/menus/weekly/ProgressView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

MenuController::MenuController()
    : m_roomsSelectorController(std::make_shared<RoomSelectorController>()),
      m_progressController(std::make_shared<ProgressController>()),
      m_friendListController(std::make_shared<FriendListController>()),
      m_menuView(std::make_shared<MenuView>())
{
}

MenuController::~MenuController() = default;

void MenuController::initialize(std::shared_ptr<vantorix::Room> room)
{
    initRoom(std::move(room));
    const auto* assets = AssetManager::instance();
    m_asset = assets ? assets->getAsset(AssetManager::UI_ASSETS) : nullptr;
    setView(m_menuView);
    // Has to be set before `createContent`, because the view passes its handler to the rooms part
    // while that is being built.
    m_menuView->setOnPlayHandler([this](int position) {
        const auto* lobby = MenusManager::instance();
        // One branch is a temporary, so `rooms` is a copy that lives until the handler ends, and a
        // list replaced meanwhile does not disturb it. With three rooms, 0 to 2 pass and -1 or 3
        // are ignored; without a lobby nothing passes.
        const auto& rooms = lobby ? lobby->roomsManager()->rooms() : std::vector<std::shared_ptr<GameRoom>>{};
        if (m_onPlayHandler && position >= 0 && static_cast<std::size_t>(position) < rooms.size())
            m_onPlayHandler(rooms[static_cast<std::size_t>(position)]);
    });
    addChildController(m_roomsSelectorController);
    addChildController(m_progressController);
    addChildController(m_friendListController);
    m_friendListController->removeListeners(this);
    for (const auto type : {FriendsView::INVITE_FRIENDS, FriendsView::GIFT_FRIENDS, FriendListEvent::GIFT_FRIEND,
                            FriendListEvent::ASK_GIFT_FRIEND, FriendListEvent::INVITE_FRIEND})
        relay(*m_friendListController, type);
    m_friendListController->setOnJoinRoomHandler(m_onJoinRoomHandler);
    m_friendListController->setOnSignInHandler(m_onSignInHandler);
}

void MenuController::createContent()
{
    const auto ui = vantorix::services().getUIManager();
    auto container = ui->factory()->createUIContainer(m_asset.get(), "UI");
    ui->layerManager()->addComponent(vantorix::UILayers::LAYER_FOREGROUND, container.get());
    m_menuView->initialize(container);
    // The view creates its parts in `initialize`, so they can be handed out only after it. On the
    // web portal the progress and friends views are null here, which the check below relies on.
    m_roomsSelectorController->setView(m_menuView->roomsGameSetView());
    m_progressController->setView(m_menuView->progressView());
    m_friendListController->setView(m_menuView->friendsView());
    m_roomsSelectorController->initialize(apiRoom());
    // The web portal's menu has neither.
    if (m_menuView->progressView()) {
        m_progressController->initialize(apiRoom());
        m_friendListController->initialize(apiRoom(), m_asset);
    }
    m_menuView->hide();
}

void MenuController::hide()
{
    m_progressController->hide();
    m_friendListController->hide();
    m_menuView->hide();
}

// Uses `setVisible` because `MenuView::show` would start the menu's own track.
void MenuController::show()
{
    // The lobby keeps the music that plays, also a room's after a match.
    m_menuView->setVisible(true);
    m_progressController->show();
}

bool MenuController::shown() const
{
    return m_menuView->visible();
}

void MenuController::destroy()
{
    // The child controllers, the room selector's carousel among them, and then the main menu, its view.
    RoomBaseController::destroy();
}

} // namespace game
