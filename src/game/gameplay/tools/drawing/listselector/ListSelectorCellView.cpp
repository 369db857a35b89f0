/*
 * Fills one slot of a product list from a row and turns its clicks into events. initialize looks
 * for the parts that the slot has and wires them, and setCellData then sets each by whether the
 * product is owned and selected. A slot without a select button is itself the click target,
 * guarded by a flag that setCellData renews.
 */
#include "game/gameplay/tools/drawing/listselector/ListSelectorCellView.h"

#include "game/gameplay/tools/drawing/listselector/ListSelectorCellData.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorEvent.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <cmath>

namespace game {

namespace {

void show(vantorix::UIComponent* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

} // namespace

void ListSelectorCellView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& slot = *uiContainer();
    m_icon = slot.optionalChild<vantorix::UIMovie>("img_holder");
    m_priceLabel = slot.optionalChild<vantorix::UILabel>("buyBtn.itemPrice_label");
    // Slots name their price label in one of two ways; the second name is tried only when the
    // first finds nothing.
    if (!m_priceLabel)
        m_priceLabel = slot.optionalChild<vantorix::UILabel>("buyBtn.pwrCost_label");
    m_nameLabel = slot.optionalChild<vantorix::UILabel>("toolName_label");
    m_buyButton = slot.optionalChild<vantorix::UIButton>("buyBtn");
    m_selectButton = slot.optionalChild<vantorix::UIButton>("selectBtn");
    // A mark, whatever its name says.
    m_selectedMark = slot.getChildByPath("selectedBtn", vantorix::UIComponent::INTERFACE);
    // Clicks on the name go to the cell.
    if (m_nameLabel)
        m_nameLabel->setEnabled(false);
    if (m_buyButton)
        m_buyButton->onClick(this, &ListSelectorCellView::onBuy);
    if (m_selectButton)
        m_selectButton->onClick(this, &ListSelectorCellView::onSelect);
    else
        slot.onClick(this, &ListSelectorCellView::onContainerClick);
}

void ListSelectorCellView::setCellData(const ListSelectorCellData& data)
{
    const bool owned = data.available();
    if (m_buyButton) {
        // This also turns a button on again that onBuy switched off, if the product is still not
        // owned.
        m_buyButton->setVisible(!owned);
        m_buyButton->setEnabled(!owned);
    }
    show(m_selectButton.get(), owned && !data.selected());
    // Without a select button the mark shows on every owned product, selected or not.
    show(m_selectedMark.get(), owned && (data.selected() || !m_selectButton));
    if (m_nameLabel)
        m_nameLabel->setText(data.name());
    if (m_priceLabel) {
        // A price that does not read as a finite number is shown as 0.
        const double price = runtime::parseNumber(data.price());
        m_priceLabel->setText(m_priceFormat.format(std::isfinite(price) ? price : 0));
    }
    // Ids start at 0 and frames at 1, so row 0 shows frame 1.
    if (m_icon)
        m_icon->gotoAndStop(data.id() + 1);
    if (!m_selectButton) {
        // The selectable flag is read here, so a change through setIsSelectable takes effect with
        // the next setCellData.
        m_containerClickable = m_isSelectable && owned;
        uiContainer()->setUseHandCursor(m_containerClickable);
    }
}

void ListSelectorCellView::onBuy()
{
    // Stops a second press while the purchase is under way; the button stays off until setCellData
    // runs again, so a failed purchase has to end in a redraw.
    m_buyButton->setEnabled(false);
    dispatch(ListSelectorEvent(ListSelectorEvent::BUY));
}

void ListSelectorCellView::onSelect()
{
    dispatch(CLICK);
}

void ListSelectorCellView::onContainerClick()
{
    if (m_containerClickable)
        dispatch(CLICK);
}

} // namespace game
