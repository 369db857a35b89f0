#pragma once

#include <memory>

namespace vantorix {
class UIComponent;
}

namespace game {

class FriendsView;

/// Gives the friends bar its rows: a filled cell and its height for each row that comes into view.
class FriendsViewDataProvider {
public:
    virtual ~FriendsViewDataProvider() = default;

    virtual int numberOfRows(FriendsView& view) = 0;
    /// A pooling provider first asks `view.getCellWithId(type)`.
    virtual std::shared_ptr<vantorix::UIComponent> cellAtIndex(FriendsView& view, int row) = 0;
    virtual double cellHeightAtIndex(FriendsView& view, int row) = 0;
};

} // namespace game
