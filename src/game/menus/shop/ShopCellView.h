#pragma once

#include "game/gameplay/tools/drawing/listselector/ListSelectorCellView.h"

namespace game {

/// A product row of the shop, whose price is money in the device's store.
class ShopCellView : public ListSelectorCellView {
public:
    void setCellData(const ListSelectorCellData& data) override;
};

} // namespace game
