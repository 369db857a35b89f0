/*
 * Puts the name of the player who refused into a label inherited from the base view.
 */
#include "game/gameplay/indications/startinggame/StartingGameAfterSkipView.h"

#include "vantorix/ui/components/UILabel.h"

namespace game {

void StartingGameAfterSkipView::setSkipDrawName(const std::string& name)
{
    m_notDrawLabel->setText(name + " chose not to draw!");
}

} // namespace game
