/*
 * Places reward coins along a progress bar and writes the week's countdown and team count into
 * labels. Coins and fill share one scale, which runs between the two borders of the bar, so a fill
 * that reaches a step's count ends at that step's coin. initialize must come first, as it finds
 * the bar and labels that the setters use.
 */
#include "game/menus/weekly/ProgressView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIProgressBar.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

/// Where a reward coin's symbol has the point that stands on the bar.
constexpr double COIN_X = 40;
constexpr double COIN_Y = 44;

// Pads but does not cut: 7 becomes "07" and 123 stays "123".
std::string twoDigits(long long number)
{
    return fmt::format("{:02d}", number);
}

} // namespace

void ProgressView::initialize(const std::shared_ptr<vantorix::UIContainer>& menuContainer,
                              std::shared_ptr<vantorix::ContentAsset> asset)
{
    View::initialize(menuContainer->child<vantorix::UIContainer>("friends.days"));
    m_asset = std::move(asset);
    auto& days = *uiContainer();
    m_bar = days.child<vantorix::UIProgressBar>("progressBar");
    m_active = days.child<vantorix::UILabel>("activeFriends_label");
    m_days = days.child<vantorix::UILabel>("daysCounter_label");
    m_hours = days.child<vantorix::UILabel>("hoursCounter_label");
    m_minutes = days.child<vantorix::UILabel>("minsCounter_label");
    m_seconds = days.child<vantorix::UILabel>("secsCounter_label");
    m_active->setText("");
    // The left border counts as zero, so this is the empty bar.
    m_bar->setProgress(BORDER);
}

void ProgressView::setProgressData(const std::vector<WeeklyProgressItem>& steps)
{
    // Old coins leave the container before the list is cleared, so a repeated call replaces them
    // instead of stacking new ones on top.
    for (const auto& coin : m_coins)
        uiContainer()->removeChildByPath(*coin);
    m_coins.clear();
    // Without a positive target there is nowhere to place a coin.
    if (steps.empty() || steps.back().friendCount <= 0)
        return;
    const auto factory = vantorix::services().getUIManager()->factory();
    const double width = m_bar->width();
    const double inset = BORDER * width;
    const double inner = width - 2 * inset;
    // The last step marks the right end of the scale, so the steps are expected in rising order.
    // With a bar 1000 wide, the inset is 42.4 and the inner width 915.2; a step at 5 of 10 stands
    // 500 from the bar's left edge.
    const double target = steps.back().friendCount;
    for (const auto& step : steps) {
        auto coin = factory->createUIContainer(m_asset.get(), "rewardCoin");
        coin->setX(m_bar->x() + inset + inner * step.friendCount / target - COIN_X);
        coin->setY(m_bar->y() - COIN_Y);
        uiContainer()->addChildByPath(*coin);
        const auto tooltip = coin->child<vantorix::UIContainer>("tooltip");
        tooltip->setVisible(false);
        tooltip->child<vantorix::UILabel>("reward_label")->setText(std::to_string(step.bonus));
        coin->addListener(runtime::PointerEvent::ROLL_OVER, this, [tooltip] { tooltip->setVisible(true); });
        coin->addListener(runtime::PointerEvent::ROLL_OUT, this, [tooltip] { tooltip->setVisible(false); });
        m_coins.push_back(std::move(coin));
    }
}

void ProgressView::setTime(runtime::Milliseconds left)
{
    // A time already past counts as zero, and part of a second is dropped: 259,199,999 ms shows as
    // 02, 23, 59 and 59.
    const long long seconds = std::max<runtime::Milliseconds>(left, 0) / 1000;
    m_days->setText(twoDigits(seconds / 86'400));
    m_hours->setText(twoDigits(seconds / 3600 % 24));
    m_minutes->setText(twoDigits(seconds / 60 % 60));
    m_seconds->setText(twoDigits(seconds % 60));
}

void ProgressView::setProgress(int active, int needed)
{
    m_active->setText(fmt::format("{}/{}", active, needed));
    // An empty or zero target shows the bar empty rather than dividing by it.
    const double fraction = needed > 0 ? std::min(static_cast<double>(active) / needed, 1.0) : 0.0;
    // 5 of 10 gives 0.0424 + 0.9152 * 0.5 = 0.5, the same spot as the coin for 5. Going over the
    // target stops at 0.9576.
    m_bar->setProgress(BORDER + (1 - 2 * BORDER) * fraction);
}

double ProgressView::barProgress() const
{
    // Includes the border, so an empty bar reads 0.0424; 0 means that there is no bar.
    return m_bar ? m_bar->progress() : 0;
}

void ProgressView::setVisible(bool visible)
{
    for (const auto& coin : m_coins)
        coin->setVisible(visible);
}

void ProgressView::destroy()
{
    // The coins were added by hand, so they are taken out here while the container is still held.
    if (uiContainer())
        for (const auto& coin : m_coins)
            uiContainer()->removeChildByPath(*coin);
    m_coins.clear();
    m_bar = nullptr;
    m_active = m_days = m_hours = m_minutes = m_seconds = nullptr;
    View::destroy();
}

} // namespace game
