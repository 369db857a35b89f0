#pragma once

#include <string>

namespace game {

class ListSelectorView;

/// Hears the presses on a list's cells.
class ListSelectorViewDelegate {
public:
    virtual ~ListSelectorViewDelegate() = default;

    virtual void selectedCell(ListSelectorView& view, int row) = 0;
    /// Row -1 with a key is a purchase of something that no row stands for.
    virtual void selectedBuyButtonInCell(ListSelectorView& view, int row, const std::string& overrideKey = {}) = 0;
};

} // namespace game
