/*
 * Adds to the product list a panel that buys all stroke sizes with one key. The price comes in
 * with the view data or through setAllStrokesPrice, and redraw decides after each drawing of the
 * list whether the panel shows.
 */
#include "game/gameplay/tools/drawing/listselector/LineStrokeListSelectorView.h"

#include "game/gameplay/tools/drawing/listselector/ListSelectorCellData.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorViewDataProvider.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorViewDelegate.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

#include <cmath>

namespace game {

void LineStrokeListSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    ListSelectorView::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_prices = popup.getChildByPath("prices", vantorix::UIContainer::INTERFACE);
    m_prices->setVisible(false);
    m_priceLabel = popup.child<vantorix::UILabel>("prices.buyBtn.itemPrice_label");
    popup.onClick("prices.buyBtn", this, [this] {
        // Row -1 stands for no single row; the key passed along says what is bought.
        if (auto* listener = delegate())
            listener->selectedBuyButtonInCell(*this, -1, std::string(ALL_STROKES));
    });
}

void LineStrokeListSelectorView::setViewData(runtime::Value data)
{
    const double price = data.isRecord() ? data[ALL_STROKES_PRICE].toNumber() : 0;
    // A price of 0 or less, or none, leaves an earlier price as it was. One such as 0.5 passes
    // here but is cut to 0, which marks the price as not set.
    if (std::isfinite(price) && price > 0)
        setAllStrokesPrice(static_cast<int>(price));
    ListSelectorView::setViewData(std::move(data));
}

void LineStrokeListSelectorView::setAllStrokesPrice(int price)
{
    m_priceSet = price > 0;
    if (m_priceLabel)
        m_priceLabel->setText(std::to_string(price));
}

void LineStrokeListSelectorView::redraw(bool force)
{
    ListSelectorView::redraw(force);
    if (!m_prices || !dataProvider())
        return;
    // Counts owned rows on the current page alone: with 4 slots, page 1 looks at rows 4 to 7.
    // Slots past the last row give null and are not counted.
    int owned = 0;
    for (int slot = 0; slot < pageSize(); ++slot)
        if (const auto* row = dataProvider()->cellDataAtIndex(*this, currentPage() * pageSize() + slot))
            owned += row->available();
    m_prices->setVisible(m_priceSet && owned == 1);
}

} // namespace game
