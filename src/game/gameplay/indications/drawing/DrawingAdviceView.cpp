/*
 * Fills the advice popup and switches its lower label between the reminder and a notice of who
 * guessed. guessedBy() only stores the name and starts the time; the per-frame callback changes
 * the label and goes back to the reminder when the time is up.
 */
#include "game/gameplay/indications/drawing/DrawingAdviceView.h"

#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

namespace game {

void DrawingAdviceView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    m_wordLabel = widget.child<vantorix::UILabel>("word_label");
    m_reminderLabel = widget.child<vantorix::UILabel>("spellingIsCheating_label");
    m_imageHolder = widget.child<vantorix::UIImageHolder>("userImageHolder");
    // m_shown mirrors the label's text, so that onFrame() can tell whether anything changed.
    m_reminderLabel->setText(m_shown = REMINDER);
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(&widget))
        movie->play();
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

void DrawingAdviceView::destroy()
{
    // Frame callbacks are stopped before the widgets they use are cleared.
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    m_wordLabel = m_reminderLabel = nullptr;
    m_imageHolder = nullptr;
    Popup::destroy();
}

void DrawingAdviceView::setWord(const std::string& word)
{
    // The label is found in initialize(), which must have run.
    m_wordLabel->setText(word);
}

void DrawingAdviceView::setPictureUrl(const std::string& url)
{
    // An empty address, the answer for an unknown player, leaves the holder as it is.
    if (!url.empty())
        m_imageHolder->loadImageFromURL(nullptr, url, true);
}

void DrawingAdviceView::guessedBy(const std::string& name)
{
    // A second guess during the notice replaces the name and starts the full time again.
    m_guesser = name;
    m_guessedLeft = GUESSED_SECONDS;
}

void DrawingAdviceView::onFrame(double seconds)
{
    if (!m_reminderLabel)
        return;
    const std::string text = m_guessedLeft > 0 ? runtime::toUpper(m_guesser + " guessed the word!") : REMINDER;
    // The time is taken off after the text is chosen, so even a long frame shows a new notice at
    // least once.
    m_guessedLeft -= seconds;
    // Setting the label only on a change spares it the work on each frame.
    if (text == m_shown)
        return;
    m_reminderLabel->setText(m_shown = text);
    // Adding the seconds back restores the value the text was chosen by: with 0.01 left and a
    // frame of 0.02 the rest is -0.01, yet the notice is the text being set. The name is counted
    // in upper case, as the label shows it, so that the range covers just the name.
    if (m_guessedLeft + seconds > 0)
        m_reminderLabel->setShortenedFirst(0, runtime::characterCount(runtime::toUpper(m_guesser)));
}

} // namespace game
