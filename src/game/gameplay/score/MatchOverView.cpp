/*
 * Plays the match-over sound as soon as the notice is constructed, then starts its clip from frame
 * 1 if the container is a movie.
 */
#include "game/gameplay/score/MatchOverView.h"

#include "game/gameplay/MatchSounds.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

MatchOverView::MatchOverView()
{
    MatchSounds::playEffect("match_over");
}

void MatchOverView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(uiContainer().get()))
        movie->gotoAndPlay(1);
}

} // namespace game
