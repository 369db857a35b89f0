#pragma once

#include "game/layout/Popup.h"
#include "game/menus/friends/selector/view/FriendSelectorTabView.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The popup that picks friends for a request: a title, a line on who is left out, two tabs ("my team", the players,
/// and all friends) and the send and close buttons.
class FriendSelectorView : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SELECT_FRIENDS = "invitefriends";
    static constexpr std::string_view NO_SELECT_FRIENDS = "noinvitefriends";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setTitle(const std::string& title);
    void setRequestDescription(const std::string& requestWord);
    void setDescription(const std::string& text);
    void setFriends(const FriendSelectorRows& friends);
    /// The shown tab's ticked friends.
    std::vector<std::string> selectedUsers() const;
    bool allFriendTabSelected() const { return m_allFriendsShown; }
    void setAllFriendTabSelected(bool allFriends);
    void selectMaxFriends();
    void setEnabled(bool enabled);
    const std::shared_ptr<FriendSelectorTabView>& shownTab() const
    {
        return m_allFriendsShown ? m_allFriends : m_myTeam;
    }
    void destroy() override;

private:
    std::shared_ptr<FriendSelectorTabView> m_myTeam;
    std::shared_ptr<FriendSelectorTabView> m_allFriends;
    bool m_allFriendsShown = false;
};

} // namespace game
