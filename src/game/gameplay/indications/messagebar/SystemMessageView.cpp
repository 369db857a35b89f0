#include "game/gameplay/indications/messagebar/SystemMessageView.h"

#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void SystemMessageView::setMessage(const std::string& text)
{
    uiContainer()->child<vantorix::UILabel>("textMssg1_label")->setText(text);
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(uiContainer().get()))
        movie->play();
}

} // namespace game
