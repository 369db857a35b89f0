/*
 * Turns a press on the continue button into an event for its listeners, and writes the given name
 * into a label.
 */
#include "game/gameplay/indications/warning/WarningView.h"

#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void WarningView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    // Listens for the press, so the event does not wait for the pointer's release.
    uiContainer()->child<vantorix::UIButton>("continueBtn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
        dispatch(CONTINUEEVENT);
    });
}

void WarningView::setNamePlayer(const std::string& name)
{
    uiContainer()->child<vantorix::UILabel>("userName_label")->setText(name);
}

} // namespace game
