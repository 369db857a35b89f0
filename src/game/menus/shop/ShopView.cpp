/*
 * Turns the buttons of the shop's front into ShopEvents: a category or gold button raises OPEN
 * with its ShopType, and the close button raises CLOSE with an empty id.
 */
#include "game/menus/shop/ShopView.h"

#include "game/menus/shop/ShopEvent.h"
#include "game/menus/shop/ShopType.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void ShopView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& shop = *uiContainer();
    const std::pair<std::string_view, std::string_view> buttons[] = {
        {"toolBtn", ShopType::COLOR_SHOP},    {"stencilsBtn", ShopType::SHAPE_SHOP},
        {"canvasBtn", ShopType::CANVAS_SHOP}, {"customizeBtn", ShopType::CUSTOMIZE_SHOP},
        {"penBtn", ShopType::BRUSH_SHOP},     {"goldBtn", ShopType::GOLD_SHOP},
    };
    // The handler copies the string_view, which stays valid after the local array is gone because
    // its characters belong to ShopType's static strings.
    for (const auto& [name, id] : buttons)
        shop.onClick(name, this, [this, shopId = id] { open(shopId); });
    // The close button is optional; a layout without it still works.
    if (const auto close = shop.optionalChild<vantorix::UIButton>("closeBtn"))
        close->onClick(this, [this] { dispatch(ShopEvent(ShopEvent::CLOSE, {})); });
}

void ShopView::open(std::string_view shopId)
{
    dispatch(ShopEvent(ShopEvent::OPEN, std::string(shopId)));
}

} // namespace game
