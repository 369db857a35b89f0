/*
 * Connects the scrolled list to whoever supplies its rows, and turns the bar's buttons into
 * events. The list asks this view for rows; the view passes the count to its delegate and the
 * cells and heights to its data provider, which can come back through `getCellWithId` for a pooled
 * cell. Neither is owned, so each must stay alive until it is replaced or the view is destroyed.
 */
#include "game/menus/friends/FriendsView.h"

#include "game/menus/friends/FriendsViewDataProvider.h"
#include "game/menus/friends/FriendsViewDelegate.h"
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
    // Only a guest sees this box; the sign-in button inside it is reached by a dotted path.
    panel.child<vantorix::UIContainer>("guessList")->setVisible(isGuest);
    panel.onClick("guessList.signIn_btn", this, [this] { dispatch(SIGN_IN); });
    m_list = panel.child<vantorix::UIList>("friendsScroll.friendsList");
    const auto scroll = panel.child<vantorix::UIScroll>("friendsScroll");
    scroll->setContentToScroll(m_list);
    // The visible height comes from a separate sizing element in the art, not from the list, whose
    // height need not match the window.
    scroll->setMaskHeight(panel.child<vantorix::UIComponent>("friendsScroll.friendsListSize")->height());
    m_list->setUiScroll(scroll.get());
    m_list->setDataProvider(this);
}

void FriendsView::registerCell(std::shared_ptr<vantorix::UIComponent> cell, const std::string& type)
{
    // The list is null before `initialize` and after `destroy`, so the calls that forward to it
    // check it first.
    if (m_list)
        m_list->registerCell(std::move(cell), type);
}

std::shared_ptr<vantorix::UIComponent> FriendsView::getCellWithId(const std::string& type)
{
    return m_list ? m_list->getCellWithId(type) : nullptr;
}

std::shared_ptr<vantorix::UIComponent> FriendsView::getCellAtIndex(int row) const
{
    return m_list ? m_list->getCellAtIndex(row) : nullptr;
}

void FriendsView::redraw()
{
    if (m_list)
        m_list->redraw();
}

int FriendsView::numberOfRows(vantorix::UIList& /*list*/)
{
    // Without a delegate the list has no rows, so it is simply empty.
    return m_delegate ? m_delegate->numberOfRows(*this) : 0;
}

std::shared_ptr<vantorix::UIComponent> FriendsView::cellAtIndex(vantorix::UIList& /*list*/, int row)
{
    // The view passes itself rather than the list, so that the provider can use this view's cell
    // pool.
    return m_dataProvider ? m_dataProvider->cellAtIndex(*this, row) : nullptr;
}

double FriendsView::cellHeightAtIndex(vantorix::UIList& /*list*/, int row)
{
    return m_dataProvider ? m_dataProvider->cellHeightAtIndex(*this, row) : 0;
}

void FriendsView::destroy()
{
    // The list points back to this view as its data provider and may be held elsewhere too, so
    // that link is cut before the view lets go of it.
    if (m_list)
        m_list->setDataProvider(nullptr);
    m_list = nullptr;
    m_dataProvider = nullptr;
    m_delegate = nullptr;
    View::destroy();
}

} // namespace game
