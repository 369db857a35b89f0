/*
 * Writes a line into the popup's label, marks its opening name as the part to shorten first, and
 * starts the clip if the widget is a movie.
 */
#include "game/gameplay/indications/messagebar/SystemMessageView.h"

#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void SystemMessageView::setMessage(const std::string& text, int nameCharacters)
{
    const auto label = uiContainer()->child<vantorix::UILabel>("textMssg1_label");
    label->setText(text);
    label->setShortenedFirst(0, nameCharacters);
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(uiContainer().get()))
        movie->play();
}

} // namespace game
