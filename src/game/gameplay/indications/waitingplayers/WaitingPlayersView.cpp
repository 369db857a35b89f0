/*
 * Writes the number of missing players into a panel and dispatches an event when its invite button
 * is clicked. The widgets are looked up at each call, so both setters need initialize first.
 */
#include "game/gameplay/indications/waitingplayers/WaitingPlayersView.h"

#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void WaitingPlayersView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto invite = uiContainer()->child<vantorix::UIButton>("inviteBtn");
    // On the portal the button gets no click handler here; hiding it is a separate step, through
    // setInviteButtonVisible.
    if (vantorix::services().applicationData()["site"].toText() != WEB_PORTAL)
        invite->onClick(this, [this] { dispatch(INVITE); });
}

void WaitingPlayersView::setPlayersNeeded(double count)
{
    uiContainer()->child<vantorix::UILabel>("playersNeeded_label")->setText(neededText(count));
}

void WaitingPlayersView::setInviteButtonVisible(bool visible)
{
    uiContainer()->child<vantorix::UIButton>("inviteBtn")->setVisible(visible);
}

std::string WaitingPlayersView::neededText(double count)
{
    // The singular is for exactly 1, so a count of 0 takes the plural too.
    if (count == 1)
        return "1 PLAYER NEEDED";
    return runtime::numberText(count) + " PLAYERS NEEDED";
}

} // namespace game
