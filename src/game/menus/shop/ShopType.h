#pragma once

#include "game/menus/shop/ProductType.h"

namespace game {

/// The shop's categories, each the product types that its list shows.
struct ShopType {
    static inline const std::string BRUSH_SHOP = ProductType::join(ProductType::BRUSH, ProductType::ALL_STROKE);
    static inline const std::string CUSTOMIZE_SHOP = ProductType::join(ProductType::AVATAR, ProductType::CLOCK);
    static constexpr std::string_view CANVAS_SHOP = ProductType::CANVAS;
    static constexpr std::string_view COLOR_SHOP = ProductType::COLOR;
    static constexpr std::string_view SHAPE_SHOP = ProductType::STENCIL;
    /// Opens the offer of gold instead of a list.
    static constexpr std::string_view GOLD_SHOP = "gold";
};

} // namespace game
