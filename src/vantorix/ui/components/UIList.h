#pragma once

#include "vantorix/ui/components/UIComponent.h"
#include "vantorix/ui/components/UIListDataProvider.h"
#include "vantorix/ui/components/UIListDelegate.h"

#include <optional>
#include <vector>

namespace vantorix {

class UIScroll;

/// A vertical list inside a scroll that gives cells only to the rows in view.
class UIList : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIList";

    /// The list owns the cell from now on and destroys it with itself.
    virtual void registerCell(std::shared_ptr<UIComponent> cell, const std::string& cellType) = 0;
    /// The most recently registered free cell of that type, or null.
    virtual std::shared_ptr<UIComponent> getCellWithId(const std::string& cellType) = 0;
    virtual UIListDelegate* delegate() const = 0;
    virtual void setDelegate(UIListDelegate* delegate) = 0;
    virtual UIListDataProvider* dataProvider() const = 0;
    virtual void setDataProvider(UIListDataProvider* provider) = 0;
    /// Null for a row that the last layout gave no cell.
    virtual std::shared_ptr<UIComponent> getCellAtIndex(int row) const = 0;
    /// None before the first layout.
    virtual std::optional<std::vector<int>> getVisibleCellIndices() const = 0;
    virtual void setUiScroll(UIScroll* scroll) = 0;
};

} // namespace vantorix
