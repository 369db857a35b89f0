/*
 * Plays the congratulation movie and sound on initialize(), then waits for setScoreData() to start
 * the timer that runs the end callback. destroy() drops both timer and callback, so a popup
 * destroyed early does not report its end.
 */
#include "game/menus/challenge/guess/ui/ChallengeCorrectGuessAnimPopup.h"

#include "game/gameplay/indications/Notices.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void ChallengeCorrectGuessAnimPopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->child<vantorix::UIMovie>("congratsGuessedWord")->gotoAndPlay(1);
    Notices::playSound("word_guessed");
}

void ChallengeCorrectGuessAnimPopup::setScoreData(int score, runtime::Point /*target*/, bool showScore,
                                                  std::function<void()> onEnd)
{
    auto& popup = *uiContainer();
    const auto movie = popup.child<vantorix::UIMovie>("plusScoreAnim");
    movie->setVisible(showScore);
    popup.child<vantorix::UILabel>("plusScoreAnim.scoreText_label")->setText("+" + std::to_string(score));
    movie->gotoAndPlay(1);
    m_onEnd = std::move(onEnd);
    m_timer.once(DURATION, this, [this] {
        // The callback is moved out before it runs. It may close this popup, and destroy()
        // clearing m_onEnd must not destroy the function being executed.
        if (const auto onEnd = std::exchange(m_onEnd, nullptr))
            onEnd();
    });
}

void ChallengeCorrectGuessAnimPopup::destroy()
{
    m_timer.stop();
    m_onEnd = nullptr;
    Popup::destroy();
}

} // namespace game
