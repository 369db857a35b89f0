/*
 * Shows one row's text, counter, check box and price, and turns a click on the buy button into a
 * BUY_GOAL event. initialize has to run first, since it finds the button that the other methods
 * use. The event does not say which goal is meant; the listener works that out from its target.
 */
#include "game/menus/achievements/details/GoalView.h"

#include "game/menus/achievements/details/AchievementViewEvent.h"
#include "runtime/display/Container.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void GoalView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    m_buy = uiContainer()->child<vantorix::UIButton>("buyBtn");
    m_buy->onClick(this, [this] {
        // A disabled button sends nothing, even if its click handler runs.
        if (m_buy->enabled())
            dispatch(AchievementViewEvent(BUY_GOAL));
    });
}

void GoalView::setGoalData(const std::string& description, int currentCount, int totalCount, int price,
                           bool isAccomplished, bool isPrerequisite)
{
    auto& slot = *uiContainer();
    const auto counter = slot.child<vantorix::UIComponent>("goalCcounter");
    const auto background = slot.child<vantorix::UIMovie>("slotBgs");
    const auto check = slot.child<vantorix::UIMovie>("chechBox");
    background->gotoAndStop(2);
    // The two clips number their states in opposite ways: accomplished is frame 2 here but frame 1
    // of the background.
    check->gotoAndStop(isAccomplished ? 2 : 1);
    // The counter and the button appear only for an unfinished goal, so the zeros passed for a
    // prerequisite stay hidden.
    counter->setVisible(!isAccomplished && !isPrerequisite);
    m_buy->setVisible(!isAccomplished && !isPrerequisite);
    if (isAccomplished)
        background->gotoAndStop(1);
    slot.child<vantorix::UILabel>("goalDescription_label")->setText(description);
    slot.child<vantorix::UILabel>("goalCcounter.counter_label")
        ->setText(std::to_string(currentCount) + "/" + std::to_string(totalCount));
    static const vantorix::DecimalFormat format("###,###,###");
    slot.child<vantorix::UILabel>("buyBtn.buyCost_label")->setText(format.format(price));
}

void GoalView::setEnabled(bool enabled)
{
    if (enabled)
        return;
    m_buy->setEnabled(false);
    m_display->setGrey(true);
}

void GoalView::setBuyEnabled(bool enabled)
{
    m_buy->setEnabled(enabled);
}

bool GoalView::buyEnabled() const
{
    return m_buy->enabled();
}

bool GoalView::buyVisible() const
{
    return m_buy->visible();
}

} // namespace game
