#include "game/menus/friends/FriendsView.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIScroll.h"

namespace game {

void FriendsView::initialize(const std::shared_ptr<vantorix::UIContainer>& menuContainer, bool isGuest)
{
    View::initialize(menuContainer->child<vantorix::UIContainer>("friends"));
    auto& panel = *uiContainer();
    panel.onClick("inviteBtn", this, [this] { dispatch(INVITE_FRIENDS); });
    panel.onClick("giftsBtn", this, [this] { dispatch(GIFT_FRIENDS); });
    panel.child<vantorix::UIContainer>("guessList")->setVisible(isGuest);
    panel.onClick("guessList.signIn_btn", this, [this] { dispatch(SIGN_IN); });
    m_list = panel.child<vantorix::UIList>("friendsList");
    const auto scroll = panel.child<vantorix::UIScroll>("friendsScroll");
    scroll->setContentToScroll(m_list);
    scroll->setMaskHeight(panel.child<vantorix::UIComponent>("friendsListSize")->height());
    m_list->setUiScroll(scroll.get());
}

void FriendsView::setDataProvider(vantorix::UIListDataProvider* provider)
{
    if (m_list)
        m_list->setDataProvider(provider);
}

void FriendsView::redraw()
{
    if (m_list)
        m_list->redraw();
}

void FriendsView::destroy()
{
    if (m_list)
        m_list->setDataProvider(nullptr);
    m_list = nullptr;
    View::destroy();
}

} // namespace game
