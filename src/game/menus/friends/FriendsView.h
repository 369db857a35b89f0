#pragma once

#include "game/mvc/View.h"
#include "vantorix/ui/components/UIListDataProvider.h"

namespace vantorix {
class UIList;
}

namespace game {

/// The main menu's friends bar: a scrolled list of friends, the invite and gift buttons, and a guest's sign-in box.
class FriendsView : public View {
public:
    static constexpr std::string_view INVITE_FRIENDS = "invitefriends";
    static constexpr std::string_view GIFT_FRIENDS = "giftfriends";
    static constexpr std::string_view SIGN_IN = "signIn";

    /// `menuContainer` is the main menu's; the view is its child "friends".
    void initialize(const std::shared_ptr<vantorix::UIContainer>& menuContainer, bool isGuest);
    void setDataProvider(vantorix::UIListDataProvider* provider);
    vantorix::UIList& list() const { return *m_list; }
    void redraw();
    void destroy() override;

private:
    using View::initialize;

    std::shared_ptr<vantorix::UIList> m_list;
};

} // namespace game
