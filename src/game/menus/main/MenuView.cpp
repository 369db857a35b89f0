#include "game/menus/main/MenuView.h"

#include "game/menus/view/RoomsGameSetView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void MenuView::initialize(std::shared_ptr<vantorix::UIContainer> container,
                          std::shared_ptr<vantorix::ContentAsset> asset)
{
    View::initialize(container);
    m_roomsGameSetView = std::make_shared<RoomsGameSetView>();
    m_roomsGameSetView->initialize(container, std::move(asset));
    m_character = container->optionalChild<vantorix::UIComponent>("character");
}

void MenuView::destroy()
{
    if (uiContainer())
        if (const auto ui = vantorix::services().getUIManager(); ui && ui->layerManager())
            ui->layerManager()->removeComponent(vantorix::UILayers::LAYER_FOREGROUND, uiContainer().get());
    if (const auto rooms = std::exchange(m_roomsGameSetView, nullptr))
        rooms->destroy();
    m_character = nullptr;
    View::destroy();
}

} // namespace game
