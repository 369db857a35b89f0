/*
 * Plays its sound during initialisation, so whoever shows the popup needs no separate call.
 */
#include "game/gameplay/indications/nobodyguessed/NobodyGuessedView.h"

#include "game/gameplay/indications/Notices.h"

namespace game {

void NobodyGuessedView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    Notices::playSound("word_not_guessed");
}

} // namespace game
