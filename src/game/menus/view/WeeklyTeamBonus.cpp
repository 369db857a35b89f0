/*
 * Builds a popup from the "goldBoard" symbol, fills its two labels and takes it down again when
 * either of its buttons is clicked. The label setters write through pointers that init finds and
 * close drops, so they may run only between the two.
 */
#include "game/menus/view/WeeklyTeamBonus.h"

#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void WeeklyTeamBonus::init(std::shared_ptr<vantorix::ContentAsset> asset)
{
    m_contentAsset = std::move(asset);
    initialize(vantorix::services().getUIManager()->factory()->createUIContainer(m_contentAsset.get(), "goldBoard"));
    auto& board = *uiContainer();
    m_friendsLabel = board.child<vantorix::UILabel>("friendsWeek");
    m_goldLabel = board.child<vantorix::UILabel>("wonGold_label");
    board.onClick("close_btn", this, &WeeklyTeamBonus::close);
    board.onClick("continueBtn", this, &WeeklyTeamBonus::close);
    if (auto* popups = PopupLayoutManager::instance())
        popups->centerPopup(nullptr, std::static_pointer_cast<WeeklyTeamBonus>(shared_from_this()),
                            PopupLayoutManager::ALIGN_CENTER_CENTER, true);
}

void WeeklyTeamBonus::setFriendsInWeek(int friends)
{
    m_friendsLabel->setText("You had " + std::to_string(friends) + " friends playing the previous week");
}

void WeeklyTeamBonus::setGold(int gold)
{
    m_goldLabel->setText("You earned " + std::to_string(gold) + " gold!");
    // The bar takes a new total, not an increment, so the sum is made here from the gold it holds.
    // A second call would add the gold again. Without a lobby only the popup's own label changes.
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->setGold(runtime::addHeld(lobby->topBarView()->gold(), gold));
}

void WeeklyTeamBonus::close()
{
    // Without a container there is no popup to take down, and CLOSED is not dispatched either.
    if (!uiContainer())
        return;
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(std::static_pointer_cast<WeeklyTeamBonus>(shared_from_this()));
    m_friendsLabel = m_goldLabel = nullptr;
    destroy();
    dispatch(CLOSED);
}

} // namespace game
