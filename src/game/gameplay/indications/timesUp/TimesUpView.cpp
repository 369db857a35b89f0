/*
 * Starts the popup's movie, if its symbol is one, and a sound as soon as it is initialized. The
 * label for the word is looked up at the moment of writing, so setLastWord must come after
 * initialize.
 */
#include "game/gameplay/indications/timesUp/TimesUpView.h"

#include "game/gameplay/indications/Notices.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void TimesUpView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(uiContainer().get()))
        movie->play();
    Notices::playSound("word_not_guessed");
}

void TimesUpView::setLastWord(const std::string& word)
{
    uiContainer()->child<vantorix::UILabel>("unguessedWord_label")->setText("The word was " + word);
}

} // namespace game
