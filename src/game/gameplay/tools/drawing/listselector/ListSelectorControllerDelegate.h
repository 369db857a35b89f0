#pragma once

#include <string>

namespace game {

class ListSelectorController;

/// Hears which product row of a list was chosen or bought.
class ListSelectorControllerDelegate {
public:
    virtual ~ListSelectorControllerDelegate() = default;

    virtual void selectedItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) = 0;
    /// Row -1 when one purchase delivered several products.
    virtual void boughtItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) = 0;
};

} // namespace game
