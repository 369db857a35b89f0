#pragma once

#include "game/mvc/View.h"

namespace game {

class ListSelectorCellData;

/// One slot of a product list as the list sees it: a view over the slot's container that shows a row, can be shown
/// and hidden, and dispatches its click and its buy.
class IListSelectorCell : public View {
public:
    using View::initialize;

    virtual bool isSelectable() const = 0;
    virtual void setIsSelectable(bool selectable) = 0;
    virtual void setCellData(const ListSelectorCellData& data) = 0;
};

} // namespace game
