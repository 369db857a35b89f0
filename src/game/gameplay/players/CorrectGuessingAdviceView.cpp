/*
 * Plays the congratulation and its sound during initialize; setScoreData then writes the points
 * and flies them to the target. The end callback is stored in the view, where the finished flight
 * calls it, or destroy drops it.
 */
#include "game/gameplay/players/CorrectGuessingAdviceView.h"

#include "game/gameplay/MatchSounds.h"
#include "game/gameplay/players/GuessFlight.h"
#include "runtime/display/Container.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void CorrectGuessingAdviceView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    m_congrats = uiContainer()->child<vantorix::UIMovie>("congratsGuessedWord");
    m_plusScore = uiContainer()->child<vantorix::UIMovie>("plusScoreAnim");
    m_scoreLabel = uiContainer()->child<vantorix::UILabel>("plusScoreAnim.scoreText_label");
    m_congrats->gotoAndPlay(1);
    MatchSounds::playEffect("word_guessed");
}

void CorrectGuessingAdviceView::setScoreData(int points, runtime::Point target, bool showScore,
                                             vantorix::DoneCallback onEnd)
{
    m_onEnd = std::move(onEnd);
    // Hiding the score does not skip the flight: it runs unseen, because its end is what calls
    // onEnd.
    m_scoreLabel->setVisible(showScore);
    m_plusScore->setVisible(showScore);
    m_scoreLabel->setText("+" + std::to_string(points));
    m_plusScore->gotoAndPlay(1);
    flyMiddleTo(*m_plusScore->content(), target, FLIGHT_SECONDS, &m_flight,
                runtime::bound(this, [this] { runtime::callOnce(m_onEnd); }));
}

void CorrectGuessingAdviceView::destroy()
{
    // The flight is cancelled before the callback and widgets are let go, so it cannot end in a
    // half-cleared view. The weak reference may be empty, for instance if setScoreData never ran.
    if (auto* flight = m_flight.get())
        flight->cancel();
    m_onEnd = nullptr;
    m_congrats = nullptr;
    m_plusScore = nullptr;
    m_scoreLabel = nullptr;
    Popup::destroy();
}

} // namespace game
