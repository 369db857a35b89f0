#pragma once

#include "game/mvc/View.h"
#include "vantorix/ui/components/UIListDataProvider.h"

#include <string>

namespace vantorix {
class UIComponent;
class UIList;
} // namespace vantorix

namespace game {

class FriendsViewDataProvider;
class FriendsViewDelegate;

/// The main menu's friends bar: a scrolled list of friends, the invite and gift buttons, and a guest's sign-in box.
class FriendsView : public View, private vantorix::UIListDataProvider {
public:
    static constexpr std::string_view INVITE_FRIENDS = "invitefriends";
    static constexpr std::string_view GIFT_FRIENDS = "giftfriends";
    static constexpr std::string_view SIGN_IN = "signIn";
    /// The display modes the controller follows; the bar has no control of its own that asks for them.
    static constexpr std::string_view ALL_FRIENDS = "allFriends";
    static constexpr std::string_view ONLINE_FRIENDS = "onlineFriends";

    /// `menuContainer` is the main menu's; the view is its child "friends".
    void initialize(const std::shared_ptr<vantorix::UIContainer>& menuContainer, bool isGuest);
    void destroy() override;

    /// The list's rows come from the data provider, their number from the delegate.
    FriendsViewDataProvider* dataProvider() const { return m_dataProvider; }
    void setDataProvider(FriendsViewDataProvider* provider) { m_dataProvider = provider; }
    FriendsViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(FriendsViewDelegate* delegate) { m_delegate = delegate; }

    /// Hands a cell to the list's pool of its type.
    void registerCell(std::shared_ptr<vantorix::UIComponent> cell, const std::string& type);
    /// A pooled cell of the type, or null.
    std::shared_ptr<vantorix::UIComponent> getCellWithId(const std::string& type);
    /// The cell that shows the row, or null while the row is out of view.
    std::shared_ptr<vantorix::UIComponent> getCellAtIndex(int row) const;
    void redraw();
    vantorix::UIList& list() const { return *m_list; }

private:
    using View::initialize;

    int numberOfRows(vantorix::UIList& list) override;
    std::shared_ptr<vantorix::UIComponent> cellAtIndex(vantorix::UIList& list, int row) override;
    double cellHeightAtIndex(vantorix::UIList& list, int row) override;

    std::shared_ptr<vantorix::UIList> m_list;
    FriendsViewDataProvider* m_dataProvider = nullptr;
    FriendsViewDelegate* m_delegate = nullptr;
};

} // namespace game
