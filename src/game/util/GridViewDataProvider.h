#pragma once

#include "runtime/geometry/Geometry.h"

#include <memory>

namespace vantorix {
class UIComponent;
}

namespace game {

/// What a grid view shows: how many rows, columns and items, and the cell for each place.
class GridViewDataProvider {
public:
    virtual ~GridViewDataProvider() = default;

    virtual int numberOfRows() const = 0;
    virtual int numberOfColumns() const = 0;
    virtual int numberOfItems() const = 0;
    /// The cell's place in cell units: x across, y down.
    virtual runtime::Point cellOffsetAt(int row, int column) const = 0;
    virtual std::shared_ptr<vantorix::UIComponent> cellAt(int row, int column) = 0;
};

} // namespace game
