#pragma once

#include "game/gameplay/tools/drawing/listselector/ListSelectorView.h"

namespace vantorix {
class UIComponent;
class UILabel;
} // namespace vantorix

namespace game {

/// The list of stroke sizes, with a panel that sells every size at once while only the first size is owned.
class LineStrokeListSelectorView : public ListSelectorView {
public:
    /// The key that buys every stroke size.
    static constexpr std::string_view ALL_STROKES = "AllStrokes";
    /// The view data's key of the price of every size.
    static constexpr std::string_view ALL_STROKES_PRICE = "allStrokesPrice";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    using View::initialize;
    /// A price that is not a whole number above 0 keeps the panel hidden: nothing can be bought for it.
    void setViewData(runtime::Value data) override;
    void setAllStrokesPrice(int price);
    void redraw(bool force = false) override;

private:
    std::shared_ptr<vantorix::UIComponent> m_prices;
    std::shared_ptr<vantorix::UILabel> m_priceLabel;
    bool m_priceSet = false;
};

} // namespace game
