/*
 * Shows a list of shared friend records as a grid and writes ticks back into them. setFriends
 * keeps the full list, filter derives the shown list from it, and redraw drops the old cells so
 * that cellAt can build new ones. Cell clicks and the select-all paths change the records
 * themselves, and selectedUsers reads them, so a redraw loses no tick.
 */
#include "game/menus/friends/selector/view/FriendSelectorTabView.h"

#include "game/AssetManager.h"
#include "game/menus/friends/selector/view/FriendSelectorCell.h"
#include "game/util/GridView.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/ui/components/UITextInput.h"
#include "vantorix/ui/components/UIToggleButton.h"
#include <algorithm>
#include <random>

#include <algorithm>
#include <random>

namespace game {

namespace {

std::string lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // signed char holds for bytes above 127.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char each) { return static_cast<char>(std::tolower(each)); });
    return text;
}

} // namespace

void FriendSelectorTabView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& tab = *uiContainer();
    m_grid = std::make_shared<GridView>();
    m_grid->setDataProvider(this);
    tab.child<vantorix::UIContainer>("friendsGrid")->addChildByPath(*m_grid);
    m_scroll = tab.child<vantorix::UIScroll>("inviteScroller");
    m_scroll->setContentToScroll(m_grid);
    m_scroll->setMaskHeight(tab.child<vantorix::UIComponent>("userSelectedListSize")->height());
    m_selectAll = tab.child<vantorix::UIToggleButton>("checkBox");
    // The toggle flips as the pointer goes down on it; the selection follows it then.
    m_selectAll->addListener(runtime::PointerEvent::PRESS, this, &FriendSelectorTabView::onSelectAll);
    m_search = tab.child<vantorix::UITextInput>("searchFriend");
    m_search->setText(std::string(SEARCH_HINT));
    m_search->addListener(runtime::PointerEvent::PRESS, this, [this] {
        // Only the first press empties the field: exchange returns the old flag, false once and
        // true from then on, so later presses keep the typed text.
        if (!std::exchange(m_searchCleared, true))
            m_search->setText("");
    });
    // The mobile path filters as the text changes, the others on each key released.
    const auto trigger = vantorix::services().isIOS() ? runtime::Event::CHANGE : runtime::KeyEvent::KEY_UP;
    m_search->addListener(trigger, this, [this](runtime::Event& event) {
        event.stopPropagation();
        filter();
    });
}

void FriendSelectorTabView::setFriends(FriendSelectorRows friends)
{
    m_initialFriends = friends;
    m_friends = std::move(friends);
    redraw();
}

void FriendSelectorTabView::filter()
{
    // Until the first press the field holds the hint, not a query, so the wanted text is empty and
    // each row matches. The search runs over m_initialFriends, so a shorter text brings rows back.
    const auto wanted = m_searchCleared ? lower(m_search->text()) : std::string();
    m_friends.clear();
    std::ranges::copy_if(m_initialFriends, std::back_inserter(m_friends),
                         [&](const auto& row) { return lower(row->name).find(wanted) != std::string::npos; });
    redraw();
}

void FriendSelectorTabView::redraw()
{
    if (!m_grid)
        return;
    // The old cells end before the grid redraws, and m_cells is already empty when cellAt appends
    // the new ones.
    for (const auto& cell : std::exchange(m_cells, {}))
        cell->destroyComponent();
    m_grid->redraw();
    m_scroll->redraw();
}

std::vector<std::string> FriendSelectorTabView::selectedUsers() const
{
    std::vector<std::string> ids;
    // Only shown rows count: a friend ticked and then filtered out keeps the tick but is not
    // returned.
    for (const auto& row : m_friends)
        if (row->selected)
            ids.push_back(row->id);
    return ids;
}

void FriendSelectorTabView::selectMax()
{
    for (const auto& row : m_friends)
        row->selected = false;
    if (m_friends.size() <= MAX_FRIENDS_SELECTED) {
        for (const auto& row : m_friends)
            row->selected = true;
        return;
    }
    static std::mt19937 random{std::random_device{}()};
    // Draws without repeats: this copies the pointers, so erasing from it leaves m_friends whole
    // while the ticks land on the shared records. With 120 shown, the first draw picks from 0 to
    // 119, the second from 0 to 118, and 50 different friends end up ticked.
    auto left = m_friends;
    for (std::size_t drawn = 0; drawn < MAX_FRIENDS_SELECTED; ++drawn) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, left.size() - 1)(random);
        left[at]->selected = true;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void FriendSelectorTabView::selectMaxFriendsAndRedraw()
{
    if (m_selectAll)
        m_selectAll->setSelected(true);
    selectMax();
    redraw();
}

void FriendSelectorTabView::onSelectAll()
{
    if (m_selectAll->selected()) {
        selectMax();
    } else {
        for (const auto& row : m_friends)
            row->selected = false;
    }
    redraw();
}

int FriendSelectorTabView::numberOfRows() const
{
    // Integer division plus one: 7 friends give 7 / 3 + 1 = 3 rows, and an empty list still gives
    // one. The exact count comes from numberOfItems.
    return static_cast<int>(m_friends.size()) / COLUMNS + 1;
}

runtime::Point FriendSelectorTabView::cellOffsetAt(int row, int column) const
{
    return {static_cast<double>(column), static_cast<double>(row)};
}

std::shared_ptr<vantorix::UIComponent> FriendSelectorTabView::cellAt(int row, int column)
{
    // Row 2, column 1 is index 2 * 3 + 1 = 7; at() throws when the index is past the shown list.
    const auto& record = *m_friends.at((static_cast<std::size_t>(row) * COLUMNS) + static_cast<std::size_t>(column));
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::FRIENDS_SELECTOR) : nullptr;
    auto cell = vantorix::services().getUIManager()->factory()->create<FriendSelectorCell>(
        FriendSelectorCell::INTERFACE, bundle.get(), "friendSlot");
    cell->setFriendData(record.name, record.id, record.image, record.selected, record.isOnline);
    // The listener takes a plain pointer, as a shared one would make the cell keep itself alive;
    // m_cells holds the cell meanwhile.
    cell->addListener(FriendSelectorCell::FRIEND_SELECTED, this, [this, shown = cell.get()] {
        for (const auto& each : m_friends)
            if (each->id == shown->friendId())
                each->selected = shown->selected();
    });
    m_cells.push_back(cell);
    return cell;
}

void FriendSelectorTabView::destroy()
{
    // The grid was given a plain pointer to this tab, so the link is cut before anything else
    // goes.
    if (m_grid)
        m_grid->setDataProvider(nullptr);
    for (const auto& cell : std::exchange(m_cells, {}))
        cell->destroyComponent();
    m_grid = nullptr;
    m_scroll = nullptr;
    m_selectAll = nullptr;
    m_search = nullptr;
    m_friends.clear();
    m_initialFriends.clear();
    View::destroy();
}

} // namespace game
