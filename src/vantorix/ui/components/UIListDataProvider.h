#pragma once

#include <memory>

namespace vantorix {

class UIComponent;
class UIList;

/// Gives a list its rows: how many, how tall, and a filled cell for each row that comes into view.
class UIListDataProvider {
public:
    virtual ~UIListDataProvider() = default;

    virtual int numberOfRows(UIList& list) = 0;
    /// A pooling provider first asks `list.getCellWithId(type)`.
    virtual std::shared_ptr<UIComponent> cellAtIndex(UIList& list, int row) = 0;
    /// 0 hides the row. Asked for every row at every layout, so it must be cheap.
    virtual double cellHeightAtIndex(UIList& list, int row) = 0;
};

} // namespace vantorix
