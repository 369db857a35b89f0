/*
 * Shows the gold and level of a level-up and flies a coin from the gold label towards the lobby's
 * gold count. Buttons only dispatch events. initialize() has to run first, as it finds the label
 * that setData() writes and startAnimation() measures.
 */
#include "game/menus/rewards/GoldRewardView.h"

#include "game/menus/MenusManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

namespace {

/// The coin swings aside by a fifteenth of its path at the widest.
constexpr double COIN_SWING = 15;

} // namespace

void GoldRewardView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_gold = popup.child<vantorix::UILabel>("rewardGold_label");
    m_coin.add("coinAnim", COIN_SWING);
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
    popup.onClick("continueBtn", this, [this] { dispatch(CLOSE); });
    popup.onClick("shareBtn", this, [this] { dispatch(SHARE); });
}

void GoldRewardView::setData(int gold, int level)
{
    m_gold->setText(std::to_string(gold));
    uiContainer()->child<vantorix::UILabel>("lvlReached2_label")->setText(std::to_string(level));
    uiContainer()
        ->child<vantorix::UILabel>("lvlReached1_label")
        ->setText("You have reached Lvl " + std::to_string(level) + "!");
}

void GoldRewardView::startAnimation(int /*gold*/)
{
    const auto from = m_gold->globalRectangle();
    const auto* lobby = MenusManager::instance();
    // Without a lobby or a position there, the path has no end: the coin stays hidden, but the
    // flight still counts its frames and ANIMATION_END still comes, so a listener may wait for it.
    m_coin.start({{{from.x, from.y}, lobby ? lobby->goldLabelPosition() : std::nullopt}},
                 runtime::bound(this, [this] { dispatch(ANIMATION_END); }));
}

} // namespace game
