#include "game/menus/main/MenuController.h"

#include "game/menus/main/MenuView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

MenuController::MenuController() : m_menuView(std::make_shared<MenuView>()) {}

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
    m_menuView->hide();
}

void MenuController::hide()
{
    m_menuView->hide();
}

void MenuController::show()
{
    // The lobby keeps the music that plays, also a room's after a match.
    m_menuView->setVisible(true);
}

bool MenuController::shown() const
{
    return m_menuView->visible();
}

void MenuController::destroy()
{
    m_menuView->destroy();
    RoomBaseController::destroy();
}

} // namespace game
