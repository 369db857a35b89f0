/*
 * Fills the row through the base class, then writes the price on the buy button as dollars with
 * two decimals.
 */
#include "game/menus/shop/ShopCellView.h"

#include "game/gameplay/tools/drawing/listselector/ListSelectorCellData.h"
#include "runtime/core/Numbers.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

void ShopCellView::setCellData(const ListSelectorCellData& data)
{
    ListSelectorCellView::setCellData(data);
    const auto label = uiContainer()->optionalChild<vantorix::UILabel>("buyBtn.itemPrice_label");
    if (!label)
        return;
    const double price = runtime::parseNumber(data.price());
    // A price of 2.5 shows as $2.50; one that parses to NaN or infinity shows as $0.00.
    label->setText(fmt::format("${:.2f}", std::isfinite(price) ? price : 0));
}

} // namespace game
