/*
 * Fills the bar's labels for one of two roles and draws the hint slots from a word length and a
 * list of revealed letters. Length and letters may come in either order: each call updates the
 * stored state and rebuilds the whole slot text from it through slotsText. The bar is reused from
 * round to round, so each role's setter blanks the labels of the other, and reset clears the slots
 * between rounds.
 */
#include "game/gameplay/indications/messagebar/MessageBarView.h"

#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>

namespace game {

namespace {

constexpr auto DRAWING_HEADING = "YOU ARE DRAWING: ";
// The heading stands over the start of the word label, which the word must clear.
const std::string WORD_INDENT(26, ' ');

std::string shown(const std::string& letter, int location)
{
    return location == 0 ? runtime::toUpper(letter) : letter;
}

} // namespace

void MessageBarView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    m_wordLabel = widget.child<vantorix::UILabel>("word_label");
    m_guessNextLabel = widget.child<vantorix::UILabel>("guessNextLabel");
    m_guessNameLabel = widget.child<vantorix::UILabel>("guessName_label");
    m_userImageHolder = widget.child<vantorix::UIImageHolder>("userImageHolder");
    m_guessWordLabel = widget.child<vantorix::UILabel>("guesWord_label");
    m_guessWordLabel->setText("");
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(&widget))
        movie->play();
}

void MessageBarView::destroy()
{
    // The setters use these pointers unchecked, so they may be called only between initialize and
    // destroy.
    m_wordLabel = m_guessNextLabel = m_guessNameLabel = m_guessWordLabel = nullptr;
    m_userImageHolder = nullptr;
    Popup::destroy();
}

void MessageBarView::setDrawingData(const std::string& word, const std::string& imageURL)
{
    m_guessNameLabel->setText("");
    m_guessNextLabel->setText(DRAWING_HEADING);
    m_wordLabel->setText(WORD_INDENT + word);
    loadPicture(imageURL);
}

void MessageBarView::setGuessingData(const std::string& name, const std::string& hardness, const std::string& imageURL)
{
    m_wordLabel->setText("");
    m_guessNextLabel->setText("");
    const std::string capitals = runtime::toUpper(name);
    m_guessNameLabel->setText(capitals + " " + " is drawing a " + hardness + " word.");
    // The range is measured on the capitals, since they are what the label shows. "ANN" is
    // coloured from 0 to 3; an empty name leaves no range to format.
    if (const int length = runtime::characterCount(capitals); length > 0) {
        m_guessNameLabel->setShortenedFirst(0, length);
        auto format = m_guessNameLabel->defaultTextFormat();
        format.color = DEFAULT_NAME_COLOR;
        m_guessNameLabel->setTextFormat(format, 0, length);
    }
    loadPicture(imageURL);
}

void MessageBarView::setWordLength(int length)
{
    m_wordLength = length;
    redrawSlots();
}

void MessageBarView::setLetter(const std::string& letter, const std::vector<int>& indices)
{
    const std::string lower = runtime::toLower(letter);
    for (const int location : indices) {
        const Letter added{lower, location};
        // A different letter at a taken position is still added. The stable sort then keeps the
        // order of arrival, so slotsText shows the one that came first.
        if (std::ranges::find(m_letters, added) == m_letters.end())
            m_letters.push_back(added);
    }
    std::ranges::stable_sort(m_letters, {}, &Letter::location);
    redrawSlots();
}

void MessageBarView::reset()
{
    m_guessWordLabel->setText("");
    m_letters.clear();
    m_wordLength = NO_LENGTH;
}

// Without a length the letters are just listed: c at 0 and t at 2 give "C, t". With length 3 the
// same letters give "C _ t ", each slot followed by a space. Letters at or beyond the length are
// left out.
std::string MessageBarView::slotsText(int wordLength, const std::vector<Letter>& letters)
{
    std::string text;
    if (wordLength == NO_LENGTH) {
        for (const auto& letter : letters)
            text += (text.empty() ? "" : ", ") + shown(letter.letter, letter.location);
        return text;
    }
    auto next = letters.begin();
    for (int position = 0; position < wordLength; ++position) {
        // Needs the letters sorted by position. This steps over a second letter for a slot already
        // filled, which would otherwise block the later ones.
        while (next != letters.end() && next->location < position)
            ++next;
        if (next != letters.end() && next->location == position)
            text += shown((next++)->letter, position);
        else
            text += "_";
        text += " ";
    }
    return text;
}

void MessageBarView::loadPicture(const std::string& imageURL)
{
    // An empty address leaves the holder as it is, so an earlier picture stays.
    if (!imageURL.empty())
        m_userImageHolder->loadImageFromURL(nullptr, imageURL, true);
}

void MessageBarView::redrawSlots()
{
    m_guessWordLabel->setText(slotsText(m_wordLength, m_letters));
}

} // namespace game
