#pragma once

#include "game/layout/Popup.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantorix {
class UILabel;
}

namespace game {

/// What the hints revealed of the word, in the guess screen's "guesWord_label". It lies over the guess popup's own
/// container rather than on a layer of its own.
class ChallengeGuessMessageBarView : public Popup {
public:
    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// Forgets the guess popup's container, which goes with the guess popup.
    void destroy() override;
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
