#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantorix {
class UIContainer;
class UILabel;
} // namespace vantorix

namespace game {

/// What the hints revealed of the word, in the guess screen's "guesWord_label".
class ChallengeGuessMessageBarView {
public:
    void initialize(vantorix::UIContainer& container);
    void setWordLength(int length);
    void setLetter(const std::string& letter, const std::vector<int>& indices);
    /// The text shown.
    std::string text() const;

private:
    void redraw();

    std::shared_ptr<vantorix::UILabel> m_label;
    int m_wordLength = -1;
    /// Lower-case letters by 0-based location, in location order.
    std::vector<std::pair<char, int>> m_letters;
};

} // namespace game
