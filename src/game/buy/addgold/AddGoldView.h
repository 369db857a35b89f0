#pragma once

#include "game/buy/PackOfferView.h"

namespace game {

/// The offer of five packs of gold; its buttons act as the pointer goes down on them.
class AddGoldView : public PackOfferView {
public:
    /// Coins of the packs, by toggle from the first.
    static constexpr Packs PACKS = {60000, 30000, 10000, 5000, 1000};
    static constexpr std::string_view ON_BUY = "onbuy";
    static constexpr std::string_view ON_CLOSE = "onclose";

    AddGoldView() : PackOfferView({PACKS, "buyGold_btn", ON_BUY, ON_CLOSE, Buttons::ON_PRESS}) {}
};

} // namespace game
