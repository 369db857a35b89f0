#pragma once

namespace game {

class ListSelectorCellData;
class ListSelectorView;

/// The rows that a list shows.
class ListSelectorViewDataProvider {
public:
    virtual ~ListSelectorViewDataProvider() = default;

    virtual int numberOfRows(const ListSelectorView& view) const = 0;
    /// Null past the last row.
    virtual const ListSelectorCellData* cellDataAtIndex(const ListSelectorView& view, int row) const = 0;
};

} // namespace game
