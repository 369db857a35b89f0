#pragma once

#include <memory>
#include <string_view>

namespace runtime {
class EventDispatcher;
}

namespace vantorix {
class UIContainer;
}

namespace game {

class ListSelectorCellData;

/// A cell of a product list's slot: shown or hidden, selectable or not, filled from one row. It tells of a click on
/// it (`CLICK`) and of a press of its buy button (`ListSelectorEvent::BUY`).
class IListSelectorCell {
public:
    static constexpr std::string_view CLICK = "click";

    virtual ~IListSelectorCell() = default;

    virtual void initialize(std::shared_ptr<vantorix::UIContainer> container) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isSelectable() const = 0;
    virtual void setIsSelectable(bool selectable) = 0;
    virtual void setCellData(const ListSelectorCellData& data) = 0;
    /// Where the cell's events are heard.
    virtual runtime::EventDispatcher& events() = 0;
};

} // namespace game
