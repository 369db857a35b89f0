/*
 * Turns the revealed letters and the word's length into one line of text on a label of the guess
 * popup. Length and letters may arrive in either order: each setter updates the state and redraw()
 * rebuilds the whole text from it. The letters stay sorted by location, which text() needs for its
 * single pass.
 */
#include "game/menus/challenge/guess/ui/ChallengeGuessMessageBarView.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

#include <algorithm>
#include <cctype>

namespace game {

void ChallengeGuessMessageBarView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    m_label = uiContainer()->child<vantorix::UILabel>("guesWord_label");
    m_wordLength = -1;
    m_letters.clear();
    m_label->setText("");
}

void ChallengeGuessMessageBarView::destroy()
{
    m_label = nullptr;
    View::initialize(std::shared_ptr<runtime::Container>());
}

void ChallengeGuessMessageBarView::setWordLength(int length)
{
    m_wordLength = length;
    redraw();
}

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
    // The sort is stable, so of two different letters at one location the earlier arrival stays
    // first and is the one shown once the length is known.
    std::ranges::stable_sort(m_letters, {}, &std::pair<char, int>::second);
    redraw();
}

// A negative length means it is not known yet, and the letters are merely listed. With c at 0 and
// t at 2 that gives "C, t"; with length 4 it gives "C _ t _ ", trailing space included.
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

} // namespace game
