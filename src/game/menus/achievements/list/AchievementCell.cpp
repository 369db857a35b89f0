/*
 * Draws one achievement of the grid and reports a click on it as ACHIEVEMENT_SELECTED. The event
 * carries no id, so a listener reads achievementId from the cell that sent it; setAchievementData
 * stores that id.
 */
#include "game/menus/achievements/list/AchievementCell.h"

#include "runtime/display/Clip.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

namespace {

runtime::Clip* clipOf(const std::shared_ptr<runtime::Container>& content)
{
    // Null when the content is not a clip; callers then leave the frame alone.
    return dynamic_cast<runtime::Clip*>(content.get());
}

} // namespace

void AchievementCell::initComponent()
{
    DisplayUIContainer::initComponent();
    if (auto* clip = clipOf(content()))
        clip->gotoAndStop(ACCOMPLISHED_FRAME);
    setUseHandCursor(true);
    setButtonMode(true);
    onClick(this, [this] { dispatch(ACHIEVEMENT_SELECTED); });
}

void AchievementCell::destroyComponent()
{
    removeListeners(this);
    DisplayUIContainer::destroyComponent();
}

void AchievementCell::setAchievementData(int orderId, const std::string& id, const std::string& name,
                                         bool isAccomplished)
{
    m_achievementId = id;
    if (auto* clip = clipOf(content()))
        clip->gotoAndStop(isAccomplished ? ACCOMPLISHED_FRAME : OPEN_FRAME);
    const auto label = child<vantorix::UILabel>("achievementName_label");
    label->setText(name);
    label->setEnabled(false);
    // The label takes no input, so it does not come between the pointer and the cell's own click.
    label->content()->setTakesInput(false);
    child<vantorix::UIMovie>("ImgHolderAch")->gotoAndStop(std::max(1, orderId));
}

} // namespace game
