#include "game/menus/main/MenuController.h"

#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/main/MenuView.h"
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
    : m_menuView(std::make_shared<MenuView>()),
      m_progressController(std::make_shared<ProgressController>()),
      m_friendListController(std::make_shared<FriendListController>())
{
}

MenuController::~MenuController() = default;

void MenuController::initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(std::move(room));
    m_asset = std::move(asset);
}

void MenuController::createContent()
{
    const auto ui = vantorix::services().getUIManager();
    auto container = ui->factory()->createUIContainer(m_asset.get(), "UI");
    ui->layerManager()->addComponent(vantorix::UILayers::LAYER_FOREGROUND, container.get());
    m_menuView->initialize(container, m_asset);
    if (m_menuView->progressView()) {
        m_progressController->setView(m_menuView->progressView());
        m_progressController->initialize(apiRoom());
        m_friendListController->setView(m_menuView->friendsView());
        m_friendListController->setOnSignInHandler(m_onSignIn);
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
    m_progressController->destroy();
    m_friendListController->destroy();
    m_menuView->destroy();
    RoomBaseController::destroy();
}

} // namespace game
