/*
 * Fills the details popup: the header, the rewards and a fixed set of rows. initialize finds the
 * rows, hides them and listens to their buy events. setAchievement then hands them out from the
 * top, prerequisites first, and the goals take what is left. m_goalSlots keeps the row of each
 * goal shown, so the indexes taken by the setters and sent with the buy event are places among the
 * goals, not row numbers.
 */
#include "game/menus/achievements/details/AchievementView.h"

#include "game/menus/achievements/details/AchievementViewEvent.h"
#include "game/menus/achievements/details/GoalView.h"
#include "runtime/core/Numbers.h"
#include "vantorix/achievements/Achievement.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

namespace {

constexpr std::string_view COMPLETE = "Complete: ";

/// An achievement among the rows shows as a task to finish first.
const vantorix::Achievement* asAchievement(const vantorix::Goal& goal)
{
    return dynamic_cast<const vantorix::Achievement*>(&goal);
}

} // namespace

void AchievementView::initialize(std::shared_ptr<runtime::Container> container)
{
    // The base call comes first because uiContainer is read right after it.
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    for (const auto* label : {"achName_label", "coinReward_label", "xpReward_label"})
        popup.child<vantorix::UILabel>(label)->setText("");
    for (int at = 0; at < SLOTS; ++at) {
        // The layout counts from 1, so array place 0 belongs to "slotGoal_1" and "lock1".
        const auto number = std::to_string(at + 1);
        auto slot = std::make_shared<GoalView>();
        slot->initialize(popup.child<vantorix::UIContainer>("slotGoal_" + number));
        slot->setVisible(false);
        slot->addListener(GoalView::BUY_GOAL, this, &AchievementView::onBuyGoal);
        m_slots[static_cast<std::size_t>(at)] = std::move(slot);
        if (const auto lock = popup.optionalChild<vantorix::UIComponent>("lock" + number))
            lock->setVisible(false);
    }
    popup.onClick("close_btn", this, [this] { dispatch(AchievementViewEvent(AchievementViewEvent::CLOSE)); });
}

void AchievementView::setAchievement(const vantorix::Achievement& achievement)
{
    auto& popup = *uiContainer();
    // Frames start at 1, so an order id of 0 or less shows the first frame.
    popup.child<vantorix::UIMovie>("img_holder")->gotoAndStop(std::max(1, achievement.orderId()));
    popup.child<vantorix::UILabel>("achName_label")->setText(achievement.name());
    const auto rewards = achievement.rewards();
    if (rewards.isRecord()) {
        const auto gold = rewards["goldReward"].toText();
        if (!gold.empty()) {
            static const vantorix::DecimalFormat format("###,###,###");
            popup.child<vantorix::UILabel>("coinReward_label")->setText(format.format(runtime::parseNumber(gold)));
        }
        const auto xp = rewards["xpReward"].toText();
        if (!xp.empty())
            popup.child<vantorix::UILabel>("xpReward_label")->setText(xp);
    }
    // Rebuilt on each call, because the controller calls again after a purchase and old entries
    // would shift the indexes.
    m_goalSlots.clear();
    std::size_t slot = 0;
    bool prerequisitesDone = true;
    // With two prerequisites and three goals, the first two rows go to the prerequisites and only
    // the first goal gets a row; both loops stop once the rows run out.
    for (const auto& prerequisite : achievement.prerequisites()) {
        if (slot == m_slots.size())
            break;
        const auto* done = asAchievement(*prerequisite);
        auto& view = *m_slots[slot++];
        view.setGoalData(done ? std::string(COMPLETE) + done->name() : prerequisite->description(), 0, 0, 0,
                         prerequisite->isAccomplished(), true);
        view.setVisible(true);
        // One unfinished prerequisite keeps this false for the rest of the loop, and the plain
        // goals below are then greyed out with their buy buttons disabled.
        prerequisitesDone = prerequisitesDone && prerequisite->isAccomplished();
    }
    for (const auto& goal : achievement.goals()) {
        if (slot == m_slots.size())
            break;
        const auto& view = m_slots[slot++];
        if (const auto* sub = asAchievement(*goal)) {
            // An achievement listed among the goals has no counts or price: it shows as a task to finish first,
            // holding its goal's place.
            view->setGoalData(std::string(COMPLETE) + sub->name(), 0, 0, 0, sub->isAccomplished(), true);
        } else {
            view->setGoalData(goal->description(), goal->currentCount(), goal->totalCount(), goal->price(),
                              goal->isAccomplished(), false);
            view->setEnabled(prerequisitesDone);
        }
        view->setVisible(true);
        // Achievements listed among the goals are added too, which keeps a row's place here equal
        // to its goal's place in goals().
        m_goalSlots.push_back(view);
    }
}

void AchievementView::setGoalBuyButtonEnabled(int index, bool enabled)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_goalSlots.size())
        m_goalSlots[static_cast<std::size_t>(index)]->setBuyEnabled(enabled);
}

void AchievementView::setGoalEnabled(int index, bool enabled)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_goalSlots.size())
        m_goalSlots[static_cast<std::size_t>(index)]->setEnabled(enabled);
}

void AchievementView::onBuyGoal(const runtime::Event& event)
{
    // The row's own event carries goalId -1, so the row is recognised by the event's target. With
    // one prerequisite, the button in the second row sends goalId 0. A prerequisite's row is not
    // in m_goalSlots, so its event is not passed on.
    const auto* sender = event.target();
    for (std::size_t at = 0; at < m_goalSlots.size(); ++at)
        if (m_goalSlots[at].get() == sender) {
            dispatch(AchievementViewEvent(AchievementViewEvent::BUY_GOAL, static_cast<int>(at)));
            return;
        }
}

} // namespace game
