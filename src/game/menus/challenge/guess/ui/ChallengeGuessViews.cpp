/*
 * Drives the widgets of the challenge's guessing popups and turns button clicks and the Enter key
 * into dispatched events, which listeners act on. The popups look up their children by name once
 * the base class has taken the container. The guess screen recomputes its clock from a start time
 * on a repeating timer. The hint bar keeps revealed letters sorted by place and rebuilds its whole
 * text after each change. Both timed popups stop their timers before the base class is torn down.
 */
#include "game/menus/challenge/guess/ui/ChallengeGuessViews.h"

#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/menus/challenge/util/ChallengePicture.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/InputEvents.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UITextInput.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr runtime::Milliseconds CLOCK_TICK = 100;

} // namespace

void ChallengeGuessView::initialize(std::shared_ptr<runtime::Container> container)
{
    // The container is moved away here, so the children below are found through uiContainer() and
    // not through the parameter.
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_toolbar = std::make_shared<GuessingToolsView>();
    m_toolbar->View::initialize(popup.child<vantorix::UIContainer>("guessingBar"));
    m_input = popup.child<vantorix::UITextInput>("textInput");
    m_clock = popup.child<vantorix::UILabel>("clock.canvasClock.clock.clockTimerLabel");
    m_placeholder = popup.child<vantorix::UIContainer>("canvasPlaceholder");
    popup.onClick("guessBtn", this, [this] { dispatch(GUESS); });
    popup.onClick("quitBtn", this, [this] { dispatch(QUIT); });
    // Reacts to the key's release, so holding Enter down does not send a stream of guesses.
    m_input->addListener(runtime::KeyEvent::KEY_UP, this, [this](const runtime::KeyEvent& event) {
        if (event.key == runtime::Key::Enter)
            dispatch(GUESS);
    });
    // Typing stays blocked until the owner calls setEnabled(true), which also gives the input
    // focus.
    setEnabled(false);
    m_placeholderWidth = m_placeholder->width();
    m_placeholderHeight = m_placeholder->height();
    m_bitmap = challenges::stretchedOntoWhite(nullptr, m_placeholderWidth, m_placeholderHeight);
    m_clock->setText("0");
    m_started = runtime::Scheduler::instance().now();
    m_clockTimer.every(CLOCK_TICK, this, &ChallengeGuessView::tick);
}

// Elapsed time is taken from the scheduler, not counted in ticks, so late ticks add no drift. At
// 60000 ms the label still reads "60"; from 61000 ms on it reads "+60".
void ChallengeGuessView::tick()
{
    const auto seconds = (runtime::Scheduler::instance().now() - m_started) / 1000;
    m_clock->setText(seconds > CLOCK_CAP ? "+60" : std::to_string(seconds));
}

void ChallengeGuessView::setBitmapData(const runtime::Surface& picture)
{
    m_bitmap = challenges::stretchedOntoWhite(&picture, m_placeholderWidth, m_placeholderHeight);
    challenges::showInPlaceholder(*m_placeholder, m_bitmap);
}

std::string ChallengeGuessView::getGuess() const
{
    return m_input->text();
}

void ChallengeGuessView::clearGuess()
{
    m_input->setText("");
}

void ChallengeGuessView::setEnabled(bool enabled)
{
    m_input->setEnabled(enabled);
    if (enabled)
        m_input->setFocus();
}

void ChallengeGuessView::destroy()
{
    // Stopped first, so that no tick reaches the label during teardown.
    m_clockTimer.stop();
    if (const auto toolbar = std::exchange(m_toolbar, nullptr))
        toolbar->destroy();
    Popup::destroy();
}

void ChallengeGuessMessageBarView::initialize(vantorix::UIContainer& container)
{
    m_label = container.child<vantorix::UILabel>("guesWord_label");
    // -1 means the length is unknown and selects the comma-separated form in text().
    m_wordLength = -1;
    m_letters.clear();
    m_label->setText("");
}

void ChallengeGuessMessageBarView::setWordLength(int length)
{
    m_wordLength = length;
    redraw();
}

// Takes the first character of `letter` and ignores an empty one. A repeated letter and place pair
// is dropped, so the same hint may arrive twice.
void ChallengeGuessMessageBarView::setLetter(const std::string& letter, const std::vector<int>& indices)
{
    if (letter.empty())
        return;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter.front())));
    for (const int index : indices) {
        const std::pair<char, int> pair{lower, index};
        if (std::ranges::find(m_letters, pair) == m_letters.end())
            m_letters.push_back(pair);
    }
    // Stable, so of two letters claiming one place the earlier arrival stays first, and that is
    // the one text() shows.
    std::ranges::stable_sort(m_letters, {}, &std::pair<char, int>::second);
    redraw();
}

// With the length unknown, a at 0 and p at 2 give "A, p". With length 4 they give "A _ p _ ",
// trailing space included; letters at or past the length are not drawn.
std::string ChallengeGuessMessageBarView::text() const
{
    const auto shown = [](char letter, int location) {
        return location == 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    };
    std::string text;
    if (m_wordLength < 0) {
        for (const auto& [letter, location] : m_letters) {
            if (!text.empty())
                text += ", ";
            text += shown(letter, location);
        }
        return text;
    }
    std::size_t next = 0;
    for (int position = 0; position < m_wordLength; ++position) {
        if (next < m_letters.size() && m_letters[next].second == position) {
            text += shown(m_letters[next].first, position);
            text += ' ';
            // Two letters cannot share a place: a second one there is skipped.
            while (next < m_letters.size() && m_letters[next].second == position)
                ++next;
        } else {
            text += "_ ";
        }
    }
    return text;
}

void ChallengeGuessMessageBarView::redraw()
{
    if (m_label)
        m_label->setText(text());
}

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
    // The callback is moved to a local before it runs, so it may call destroy(), which clears
    // m_onEnd, without erasing the function being executed.
    m_timer.once(DURATION, this, [this] {
        if (const auto onEnd = std::exchange(m_onEnd, nullptr))
            onEnd();
    });
}

void ChallengeCorrectGuessAnimPopup::destroy()
{
    // A popup destroyed early drops its callback without running it.
    m_timer.stop();
    m_onEnd = nullptr;
    Popup::destroy();
}

void ChallengeQuitConfirmPopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
    popup.onClick("continueBtn", this, [this] { dispatch(CONTINUE); });
    const auto report = popup.child<vantorix::UIButton>("reportPlayer_btn");
    report->onClick(this, [this, button = report.get()] {
        // Disabled before the event goes out, so a second click cannot report again.
        button->setEnabled(false);
        dispatch(REPORT);
    });
}

} // namespace game
