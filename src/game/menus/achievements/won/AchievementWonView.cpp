/*
 * Fills the popup for one won achievement: initialize binds the button, and the setters then write
 * straight into named children of the container. They keep no copy of the values and look the
 * child up on each call, so initialize has to run first.
 */
#include "game/menus/achievements/won/AchievementWonView.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void AchievementWonView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    popup.onClick("collect_btn", this, [this] { dispatch(COLLECT); });
    // This button is looked up as optional, so a layout without it works too.
    if (const auto close = popup.optionalChild<vantorix::UIComponent>("close_btn"))
        close->setVisible(false);
}

void AchievementWonView::setAchievementName(const std::string& name)
{
    uiContainer()->child<vantorix::UILabel>("achName_label")->setText(name);
}

void AchievementWonView::setCoins(int coins)
{
    uiContainer()->child<vantorix::UILabel>("coinsResult_label")->setText(std::to_string(coins));
}

void AchievementWonView::setXp(int xp)
{
    uiContainer()->child<vantorix::UILabel>("xpResoults_label")->setText(std::to_string(xp));
}

void AchievementWonView::setAchievementId(int orderId)
{
    uiContainer()->child<vantorix::UIMovie>("img_holder")->gotoAndStop(orderId);
}

} // namespace game
