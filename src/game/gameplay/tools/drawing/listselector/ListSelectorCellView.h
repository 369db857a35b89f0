#pragma once

#include "game/gameplay/tools/drawing/listselector/IListSelectorCell.h"
#include "vantorix/text/DecimalFormat.h"

namespace vantorix {
class UIButton;
class UIComponent;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// One slot of a product list: the product's icon, name and price, and a buy, select or selected mark by whether it
/// is owned and in use. Any of its parts may be missing from a slot.
class ListSelectorCellView : public IListSelectorCell {
public:
    /// The row was chosen.
    static constexpr std::string_view CLICK = "click";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    using View::initialize;
    void setCellData(const ListSelectorCellData& data) override;
    bool isSelectable() const override { return m_isSelectable; }
    void setIsSelectable(bool selectable) override { m_isSelectable = selectable; }

private:
    void onBuy();
    void onSelect();
    void onContainerClick();

    std::shared_ptr<vantorix::UIMovie> m_icon;
    std::shared_ptr<vantorix::UILabel> m_priceLabel;
    std::shared_ptr<vantorix::UILabel> m_nameLabel;
    std::shared_ptr<vantorix::UIButton> m_buyButton;
    std::shared_ptr<vantorix::UIButton> m_selectButton;
    std::shared_ptr<vantorix::UIComponent> m_selectedMark;
    bool m_isSelectable = false;
    bool m_containerClickable = false;
    vantorix::DecimalFormat m_priceFormat{"###,###,###"};
};

} // namespace game
