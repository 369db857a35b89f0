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

    using Popup::initialize;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setWords(const std::string& easy, const std::string& medium, const std::string& hard);
    /// -1 until a button is pressed.
    int selected() const { return m_selected; }

private:
    void onEasy() { choose(0); }
    void onMedium() { choose(1); }
    void onHard() { choose(2); }
    void choose(int index);

    std::array<std::shared_ptr<vantorix::UILabel>, 3> m_labels;
    int m_selected = -1;
};

} // namespace game
