#pragma once

#include "game/layout/Popup.h"

#include <array>

namespace vantorix {
class UILabel;
}

namespace game {

/// The panel in which the drawer picks one of three words.
class WordsView : public Popup {
public:
    static constexpr std::string_view WORD_SELECT = "wordSelect";
    static constexpr int WORD_EASY = 0;
    static constexpr int WORD_MEDIUM = 1;
    static constexpr int WORD_HARD = 2;

    using Popup::initialize;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setWords(const std::string& easy, const std::string& medium, const std::string& hard);
    /// -1 until a button is pressed.
    int selected() const { return m_selected; }

private:
    void onEasy() { choose(WORD_EASY); }
    void onMedium() { choose(WORD_MEDIUM); }
    void onHard() { choose(WORD_HARD); }
    void choose(int index);

    std::array<std::shared_ptr<vantorix::UILabel>, 3> m_labels;
    int m_selected = -1;
};

} // namespace game
