#pragma once

#include "game/mvc/View.h"
#include "game/util/GridViewDataProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime {
class Surface;
}

namespace vantorix {
class UIScroll;
class UITextInput;
class UIToggleButton;
} // namespace vantorix

namespace game {

class GridView;

/// One friend offered by the friend selector. Both tabs share the records, so a tick holds in either.
struct FriendSelectorRow {
    std::string id;
    std::string name;
    std::shared_ptr<runtime::Surface> image;
    bool isOnline = false;
    bool isPlayer = false;
    bool selected = false;
};

using FriendSelectorRows = std::vector<std::shared_ptr<FriendSelectorRow>>;

/// A tab of the friend selector: a grid of friends three abreast, a name filter and a select-all tick.
class FriendSelectorTabView : public View, public GridViewDataProvider {
public:
    static constexpr int COLUMNS = 3;
    static constexpr std::size_t MAX_FRIENDS_SELECTED = 50;
    static constexpr std::string_view SEARCH_HINT = "Type to search friends";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setFriends(FriendSelectorRows friends);
    /// The shown friends that are ticked, in list order.
    std::vector<std::string> selectedUsers() const;
    void selectMaxFriendsAndRedraw();
    /// Filters by the search field's text.
    void filter();
    void redraw();
    const FriendSelectorRows& shownFriends() const { return m_friends; }
    void destroy() override;

    int numberOfRows() const override;
    int numberOfColumns() const override { return COLUMNS; }
    int numberOfItems() const override { return static_cast<int>(m_friends.size()); }
    runtime::Point cellOffsetAt(int row, int column) const override;
    std::shared_ptr<vantorix::UIComponent> cellAt(int row, int column) override;

private:
    void selectMax();
    void onSelectAll();

    FriendSelectorRows m_initialFriends;
    FriendSelectorRows m_friends;
    std::shared_ptr<GridView> m_grid;
    /// The grid shows the cells' clips; the cells live here until the next redraw.
    std::vector<std::shared_ptr<vantorix::UIComponent>> m_cells;
    std::shared_ptr<vantorix::UIScroll> m_scroll;
    std::shared_ptr<vantorix::UIToggleButton> m_selectAll;
    std::shared_ptr<vantorix::UITextInput> m_search;
    bool m_searchCleared = false;
};

} // namespace game
