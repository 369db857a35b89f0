#pragma once

#include "game/gameplay/tools/drawing/listselector/IListSelectorCell.h"
#include "game/mvc/View.h"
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
class ListSelectorCellView : public View, public IListSelectorCell {
public:
    using IListSelectorCell::CLICK;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void initialize(std::shared_ptr<vantorix::UIContainer> container) override
    {
        View::initialize(std::move(container));
    }
    bool visible() const override { return View::visible(); }
    void setVisible(bool visible) override { View::setVisible(visible); }
    void setCellData(const ListSelectorCellData& data) override;
    bool isSelectable() const override { return m_isSelectable; }
    void setIsSelectable(bool selectable) override { m_isSelectable = selectable; }
    runtime::EventDispatcher& events() override { return *this; }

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
