/*
 * Runs the friend popup by handing its work to two tabs, one with the players and one with all
 * friends. Both hold pointers to the same records, and m_allFriendsShown alone decides which tab
 * serves the send button, selectedUsers and selectMaxFriends. The tabs exist only between
 * initialize and destroy, so calls that reach a tab belong in that span.
 */
#include "game/menus/friends/selector/view/FriendSelectorView.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIToggleButton.h"

#include <algorithm>
#include <iterator>

namespace game {

void FriendSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_myTeam = std::make_shared<FriendSelectorTabView>();
    m_myTeam->View::initialize(popup.child<vantorix::UIContainer>("myTeam"));
    m_allFriends = std::make_shared<FriendSelectorTabView>();
    m_allFriends->View::initialize(popup.child<vantorix::UIContainer>("allFriends"));
    // Has to follow the creation of both tabs, since it shows one, hides the other and redraws the
    // shown one.
    setAllFriendTabSelected(false);
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
    // Decided at the click from the shown tab alone: a friend who is no player, ticked under all
    // friends, does not count while my team is shown.
    popup.onClick("sendBtn", this,
                  [this] { dispatch(shownTab()->selectedUsers().empty() ? NO_SELECT_FRIENDS : SELECT_FRIENDS); });
    popup.onClick("myTeamBtn", this, [this] { setAllFriendTabSelected(false); });
    popup.onClick("allFriendsBtn", this, [this] { setAllFriendTabSelected(true); });
}

void FriendSelectorView::setTitle(const std::string& title)
{
    uiContainer()->child<vantorix::UILabel>("title_label")->setText(title);
}

void FriendSelectorView::setRequestDescription(const std::string& requestWord)
{
    setDescription("if you don't see your friend on the list \n that means you 're already sent them a \n a " +
                   requestWord + " for the day!");
}

void FriendSelectorView::setDescription(const std::string& text)
{
    uiContainer()->child<vantorix::UILabel>("text_label")->setText(text);
}

void FriendSelectorView::setFriends(const FriendSelectorRows& friends)
{
    FriendSelectorRows players;
    std::ranges::copy_if(friends, std::back_inserter(players), [](const auto& row) { return row->isPlayer; });
    m_myTeam->setFriends(std::move(players));
    m_allFriends->setFriends(friends);
}

std::vector<std::string> FriendSelectorView::selectedUsers() const
{
    return shownTab()->selectedUsers();
}

void FriendSelectorView::setAllFriendTabSelected(bool allFriends)
{
    m_allFriendsShown = allFriends;
    m_allFriends->setVisible(allFriends);
    m_myTeam->setVisible(!allFriends);
    // The other tab may have changed the shared ticks meanwhile.
    shownTab()->redraw();
    // The button may be absent or be something other than a toggle; either way the cast gives null
    // and only the highlight is skipped.
    if (const auto tabs = std::dynamic_pointer_cast<vantorix::UIToggleButton>(
            uiContainer()->optionalChild<vantorix::UIComponent>("myTeamBtn")))
        tabs->setSelected(!allFriends);
    if (const auto tabs = std::dynamic_pointer_cast<vantorix::UIToggleButton>(
            uiContainer()->optionalChild<vantorix::UIComponent>("allFriendsBtn")))
        tabs->setSelected(allFriends);
}

void FriendSelectorView::selectMaxFriends()
{
    shownTab()->selectMaxFriendsAndRedraw();
}

void FriendSelectorView::setEnabled(bool enabled)
{
    if (display())
        display()->setChildrenTakeInput(enabled);
}

void FriendSelectorView::destroy()
{
    // A tab is null when initialize never ran. The tabs let go of their grids and cells before the
    // popup itself is taken down.
    for (const auto& tab : {m_myTeam, m_allFriends})
        if (tab)
            tab->destroy();
    m_myTeam = nullptr;
    m_allFriends = nullptr;
    Popup::destroy();
}

} // namespace game
