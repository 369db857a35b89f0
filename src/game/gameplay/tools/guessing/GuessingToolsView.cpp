/*
 * Sends presses on the guesser's bar out as events and shows the outcome that its owner sets. The
 * view disables what was pressed, except a vowel, but never marks anything as bought by itself.
 * `initialize` looks up the children that nearly all setters use unchecked, so these may be called
 * only from then until `destroy`. Enabled and selected are separate states for the three single
 * power-ups, while selecting a vowel also disables its button.
 */
#include "game/gameplay/tools/guessing/GuessingToolsView.h"

#include "game/gameplay/tools/guessing/VowelHintEvent.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>

namespace game {

// The whole string has to match: "E" gives 1, while "y", "ae" and an empty string give -1.
int GuessingToolsView::getVowelId(const std::string& letter)
{
    const auto found = std::ranges::find(VOWELS, runtime::toLower(letter));
    return found == VOWELS.end() ? -1 : static_cast<int>(found - VOWELS.begin());
}

void GuessingToolsView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& bar = *uiContainer();
    // The report button and the glow may be missing from a symbol, so their uses check for null;
    // the other children are taken as present.
    m_warnButton = bar.optionalChild<vantorix::UIButton>("warnBtn");
    if (m_warnButton)
        m_warnButton->onClick(this, &GuessingToolsView::onWarn);
    m_wordHint = powerUp("wordHint");
    m_wordLength = powerUp("wordLength");
    m_letter = powerUp("revealLetter");
    m_wordHint.buyButton->onClick(this, [this] { buy(m_wordHint, WORD_HINT); });
    m_wordLength.buyButton->onClick(this, [this] { buy(m_wordLength, WORD_LENGTH_HINT); });
    m_letter.buyButton->onClick(this, [this] { buy(m_letter, LETTER_HINT); });
    // The id is the index in `VOWELS` and joins button, mark and event: id 1 stands for
    // "buyVowel.vowel_e" and "buyVowel.bought_e".
    for (std::size_t id = 0; id < VOWELS.size(); ++id) {
        auto& vowel = m_vowels[id];
        vowel.button = bar.child<vantorix::UIButton>(std::string("buyVowel.vowel_") + VOWELS[id]);
        vowel.button->setUseHandCursor(true);
        vowel.button->onClick(this, [this, id] { onVowel(static_cast<int>(id)); });
        vowel.bought = bar.child<vantorix::UIComponent>(std::string("buyVowel.bought_") + VOWELS[id]);
        vowel.bought->setVisible(false);
    }
    m_vowelPrice = bar.child<vantorix::UILabel>("buyVowel.vowelPrice_label");
    m_glow = bar.optionalChild<vantorix::UIMovie>("glow_tutorial");
    // Takes no input, so that the glow does not catch presses itself.
    if (m_glow)
        m_glow->content()->setTakesInput(false);
    for (auto* single : {&m_wordHint, &m_wordLength, &m_letter})
        single->checkMark->setVisible(false);
    setGlowVisible(false);
}

void GuessingToolsView::destroy()
{
    m_warnButton = nullptr;
    m_wordHint = m_wordLength = m_letter = {};
    m_vowels = {};
    m_vowelPrice = nullptr;
    m_glow = nullptr;
    View::destroy();
}

// Deselecting also enables the button, which `resetAllVowels` relies on. An id outside 0 to 4
// throws.
void GuessingToolsView::setVowelSelected(int id, bool selected)
{
    auto& vowel = m_vowels.at(static_cast<std::size_t>(id));
    vowel.button->setEnabled(!selected);
    vowel.bought->setVisible(selected);
}

void GuessingToolsView::setVowelEnabled(int id, bool enabled)
{
    m_vowels.at(static_cast<std::size_t>(id)).button->setEnabled(enabled);
}

// Touches the buttons alone; the marks of bought vowels stay as they are.
void GuessingToolsView::setAllVowelsEnabled(bool enabled)
{
    for (const auto& vowel : m_vowels)
        vowel.button->setEnabled(enabled);
}

void GuessingToolsView::resetAllVowels()
{
    for (std::size_t id = 0; id < m_vowels.size(); ++id)
        setVowelSelected(static_cast<int>(id), false);
}

// Changes what is visible, not what is enabled: a button disabled by its purchase is still
// disabled when deselecting shows it again.
void GuessingToolsView::setWordHintSelected(bool selected)
{
    select(m_wordHint, selected);
}

void GuessingToolsView::setWordLengthHintSelected(bool selected)
{
    select(m_wordLength, selected);
}

void GuessingToolsView::setLetterHintSelected(bool selected)
{
    select(m_letter, selected);
}

void GuessingToolsView::setWordHintEnabled(bool enabled)
{
    m_wordHint.buyButton->setEnabled(enabled);
}

void GuessingToolsView::setWordLengthHintEnabled(bool enabled)
{
    m_wordLength.buyButton->setEnabled(enabled);
}

void GuessingToolsView::setLetterHintEnabled(bool enabled)
{
    m_letter.buyButton->setEnabled(enabled);
}

// The price label is a child of the buy button, so it disappears with the button once the hint is
// bought. The same goes for the word length and the letter.
void GuessingToolsView::setWordHintCost(int cost)
{
    m_wordHint.cost->setText(std::to_string(cost));
}

void GuessingToolsView::setWordLengthHintCost(int cost)
{
    m_wordLength.cost->setText(std::to_string(cost));
}

void GuessingToolsView::setLetterHintCost(int cost)
{
    m_letter.cost->setText(std::to_string(cost));
}

// One label serves all five vowels, so they share a price.
void GuessingToolsView::setVowelHintCost(int cost)
{
    m_vowelPrice->setText(std::to_string(cost));
}

void GuessingToolsView::setGlowVisible(bool visible)
{
    if (!m_glow)
        return;
    // The movie is stopped as well as hidden, so it does not play on unseen.
    m_glow->setVisible(visible);
    if (visible)
        m_glow->play();
    else
        m_glow->stop();
}

void GuessingToolsView::reset()
{
    for (auto* single : {&m_wordHint, &m_wordLength, &m_letter}) {
        select(*single, false);
        // Deselecting only shows the button again; a purchase or a guessed word may have left it
        // disabled.
        single->buyButton->setEnabled(true);
    }
    if (m_warnButton)
        m_warnButton->setEnabled(true);
    // Needs no separate enabling, as deselecting a vowel does both.
    resetAllVowels();
    setGlowVisible(false);
}

// Builds the paths from the name: "wordHint" gives "wordHint.buyBtn", the label "pwrCost_label"
// inside that button, and "wordHint.checkMark".
GuessingToolsView::PowerUp GuessingToolsView::powerUp(const std::string& name)
{
    auto& bar = *uiContainer();
    return {bar.child<vantorix::UIButton>(name + ".buyBtn"),
            bar.child<vantorix::UILabel>(name + ".buyBtn.pwrCost_label"),
            bar.child<vantorix::UIComponent>(name + ".checkMark")};
}

void GuessingToolsView::buy(PowerUp& powerUp, const char* event)
{
    if (!powerUp.buyButton->enabled())
        return;
    // Disabled before the event goes out, so a listener that enables the button again during the
    // dispatch has the last word.
    powerUp.buyButton->setEnabled(false);
    dispatch(event);
}

// Mark and buy button share one flag, so exactly one of them is shown.
void GuessingToolsView::select(PowerUp& powerUp, bool selected)
{
    powerUp.checkMark->setVisible(selected);
    powerUp.buyButton->setVisible(!selected);
}

// Leaves the button enabled; the listener disables it through `setVowelEnabled`. Id 3 sends "o"
// together with 3.
void GuessingToolsView::onVowel(int id)
{
    if (!m_vowels.at(static_cast<std::size_t>(id)).button->enabled())
        return;
    dispatch(VowelHintEvent(VowelHintEvent::VOWEL_SELECTED, VOWELS.at(static_cast<std::size_t>(id)), id));
}

// Wired only when the button exists, hence no null check. One report can be sent until `reset`
// enables the button again.
void GuessingToolsView::onWarn()
{
    m_warnButton->setEnabled(false);
    dispatch(WARNING_EVENT);
}

} // namespace game
