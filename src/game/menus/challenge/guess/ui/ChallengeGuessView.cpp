/*
 * Runs the guess popup's text field, clock, picture and tool bar. Clicks and the Enter key only
 * become GUESS and QUIT events; the listener fetches the text with getGuess() and decides what
 * follows. The field starts disabled until setEnabled(true), while the clock runs from
 * initialize() to destroy().
 */
#include "game/menus/challenge/guess/ui/ChallengeGuessView.h"

#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/menus/challenge/util/ChallengePicture.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/InputEvents.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game {

namespace {

// Shorter than the second it displays, so that a change of second shows within about a tenth of
// one.
constexpr runtime::Milliseconds CLOCK_TICK = 100;

} // namespace

void ChallengeGuessView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_toolbar = std::make_shared<GuessingToolsView>();
    // The popup carries the power-ups itself, so the tool bar is the whole popup.
    m_toolbar->View::initialize(uiContainer());
    m_input = popup.child<vantorix::UITextInput>("textInput");
    m_clock = popup.child<vantorix::UILabel>("clock.canvasClock.clock.clockTimerLabel");
    m_placeholder = popup.child<vantorix::UIContainer>("canvasPlaceholder");
    popup.onClick("guessBtn", this, [this] { dispatch(GUESS); });
    popup.onClick("quitBtn", this, [this] { dispatch(QUIT); });
    m_input->addListener(runtime::KeyEvent::KEY_UP, this, [this](const runtime::KeyEvent& event) {
        if (event.key == runtime::Key::Enter)
            dispatch(GUESS);
    });
    setEnabled(false);
    // Measured once, before a picture is put in, so that later pictures are stretched to this same
    // size.
    m_placeholderWidth = m_placeholder->width();
    m_placeholderHeight = m_placeholder->height();
    m_bitmap = challenges::stretchedOntoWhite(nullptr, m_placeholderWidth, m_placeholderHeight);
    m_clock->setText("0");
    m_started = runtime::Scheduler::instance().now();
    m_clockTimer.every(CLOCK_TICK, this, &ChallengeGuessView::tick);
}

void ChallengeGuessView::tick()
{
    // The time is computed from the start rather than counted in ticks, so late ticks do not make
    // the clock drift.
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

// Acts on the text field alone. Focus is given on enabling, so the player can type the next guess
// without clicking.
void ChallengeGuessView::setEnabled(bool enabled)
{
    m_input->setEnabled(enabled);
    if (enabled)
        m_input->setFocus();
}

void ChallengeGuessView::destroy()
{
    m_clockTimer.stop();
    // The member is emptied first, so a second destroy() skips the tool bar. It goes before the
    // popup because it lies over the popup's own container.
    if (const auto toolbar = std::exchange(m_toolbar, nullptr))
        toolbar->destroy();
    Popup::destroy();
}

} // namespace game
