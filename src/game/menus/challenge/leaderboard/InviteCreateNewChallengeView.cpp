/*
 * Passes the popup's two buttons on as CLOSE and NEW_CHALLENGE events; acting on them is left to
 * whoever listens.
 */
#include "game/menus/challenge/leaderboard/InviteCreateNewChallengeView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void InviteCreateNewChallengeView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("close_btn", this, [this] { dispatch(CLOSE); });
    uiContainer()->onClick("newChallenge_btn", this, [this] { dispatch(NEW_CHALLENGE); });
}

} // namespace game
