/*
 * Fills the guesser's popup: one label holds the line about the drawer and later the result that
 * replaces it, the other holds the hint slots. The length and the letters may come in either
 * order, as each is stored and the slot text is then rebuilt from both. initialize has to run
 * first, because it fetches the labels and the image holder that the setters use.
 */
#include "game/gameplay/indications/guessing/GuessingAdviceView.h"

#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void GuessingAdviceView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    m_nameLabel = widget.child<vantorix::UILabel>("guessName_label");
    m_hintLabel = widget.child<vantorix::UILabel>("guesWord_label");
    m_imageHolder = widget.child<vantorix::UIImageHolder>("userImageHolder");
    m_hintLabel->setText("");
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(&widget))
        movie->play();
}

void GuessingAdviceView::destroy()
{
    m_nameLabel = m_hintLabel = nullptr;
    m_imageHolder = nullptr;
    Popup::destroy();
}

void GuessingAdviceView::setDrawer(const std::string& name, const std::string& hardness, const std::string& imageUrl)
{
    const std::string capitals = runtime::toUpper(name);
    m_nameLabel->setText(capitals + " is drawing an " + hardness + " word.\nNOTE: SPELLING THE WORD IS CHEATING");
    // The count is taken from the capitals, the text really shown, so the colour covers just the
    // name: "Anna" becomes "ANNA" and gives the range 0 to 4. An empty name has nothing to colour.
    if (const int length = runtime::characterCount(capitals); length > 0) {
        auto format = m_nameLabel->defaultTextFormat();
        format.color = NAME_COLOR;
        m_nameLabel->setTextFormat(format, 0, length);
    }
    if (!imageUrl.empty())
        m_imageHolder->loadImageFromURL(nullptr, imageUrl, true);
}

void GuessingAdviceView::setCorrect(int points, const std::string& word)
{
    m_nameLabel->setText(fmt::format("Good you got it\nYou received {} points\nThe word was {}", points, word));
}

void GuessingAdviceView::setWordLength(int length)
{
    m_wordLength = length;
    redrawHints();
}

void GuessingAdviceView::setLetter(const std::string& letter, const std::vector<int>& indices)
{
    const std::string lower = runtime::toLower(letter);
    for (const int location : indices) {
        const MessageBarView::Letter added{lower, location};
        // Both sides are in lower case, so "A" at 2 after "a" at 2 makes an equal entry and is not
        // added again.
        if (std::ranges::find(m_letters, added) == m_letters.end())
            m_letters.push_back(added);
    }
    // Hints can reveal positions in any order, so 4 followed by 1 is put as 1, 4 before the slots
    // are built.
    std::ranges::stable_sort(m_letters, {}, &MessageBarView::Letter::location);
    redrawHints();
}

runtime::Point GuessingAdviceView::hintPosition() const
{
    const runtime::Rect line = m_hintLabel->globalRectangle();
    // A hint line at x 100 with a width of 60 gives x 130 and the line's upper edge.
    return {line.x + line.width / 2, line.y};
}

void GuessingAdviceView::redrawHints()
{
    m_hintLabel->setText(MessageBarView::slotsText(m_wordLength, m_letters));
}

} // namespace game
