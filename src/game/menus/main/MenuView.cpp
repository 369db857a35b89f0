/*
 * Builds the main menu's parts on one shared container, starts its music and takes the menu down
 * again. The menu constructed last is reachable through a static pointer that does not own it. The
 * play handler must be set before `initialize`, and `destroy` destroys the rooms part but only
 * releases the progress and friends views.
 */
#include "game/menus/main/MenuView.h"

#include "game/AssetManager.h"
#include "game/Services/Resources/Sites.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/weekly/ProgressView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

MenuView* s_instance = nullptr;

} // namespace

MenuView::MenuView()
{
    s_instance = this;
}

MenuView::~MenuView()
{
    // A newer menu may have taken the pointer: if A is built, then B, the end of A leaves B in
    // place.
    if (s_instance == this)
        s_instance = nullptr;
}

MenuView* MenuView::instance()
{
    return s_instance;
}

void MenuView::initialize(std::shared_ptr<vantorix::UIContainer> container)
{
    View::initialize(container);
    m_roomsGameSetView = std::make_shared<RoomsGameSetView>();
    m_roomsGameSetView->setOnPlayHandler(m_onPlayHandler);
    m_roomsGameSetView->initialize(container);
    const auto& services = vantorix::services();
    // On the web portal both views stay null, and `MenuController::createContent` skips the setup
    // of their controllers for that reason.
    if (services.applicationData()["site"].toText() != Sites::WEB_PORTAL) {
        m_progressView = std::make_shared<ProgressView>();
        const auto* assets = AssetManager::instance();
        m_progressView->initialize(container, assets ? assets->getAsset(AssetManager::UI_ASSETS) : nullptr);
        m_friendsView = std::make_shared<FriendsView>();
        m_friendsView->initialize(container, services.isGuest());
    }
    m_character = container->optionalChild<vantorix::UIComponent>("character");
}

void MenuView::show()
{
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->playMusic(std::string(MUSIC), true);
    setVisible(true);
}

void MenuView::destroy()
{
    if (uiContainer())
        if (const auto ui = vantorix::services().getUIManager(); ui && ui->layerManager())
            ui->layerManager()->removeComponent(vantorix::UILayers::LAYER_FOREGROUND, uiContainer().get());
    // The member is emptied first, so a second `destroy` does not destroy the part twice.
    if (const auto rooms = std::exchange(m_roomsGameSetView, nullptr))
        rooms->destroy();
    // Their controllers destroy them; the menu only lets go.
    m_progressView = nullptr;
    m_friendsView = nullptr;
    m_character = nullptr;
    View::destroy();
}

} // namespace game
