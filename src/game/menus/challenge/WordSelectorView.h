#pragma once

#include "game/layout/Popup.h"

#include <array>

namespace vantorix {
class UIButton;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// The popup in which the player picks the word of a new challenge: three slots whose marks show available (frame
/// 1), selected (2) or used (3), a continue button, and a small or, once every word is used, a big more-words button.
class WordSelectorView : public Popup {
public:
    static constexpr std::string_view CHOSE_WORD = "choseWord";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view BUY = "buy";
    static constexpr int AVAILABLE = 1;
    static constexpr int SELECTED = 2;
    static constexpr int USED = 3;
    static constexpr int SLOTS = 3;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setWordText(const std::string& text, int index, bool available);
    void checkButtons();
    /// The index of the selected slot.
    int hardnessLevel() const;
    /// The whole popup takes clicks, or none while a purchase is under way.
    void setEnabled(bool enabled);

private:
    void select(int index);

    std::shared_ptr<vantorix::UIButton> m_continue;
    std::shared_ptr<vantorix::UIButton> m_moreWords;
    std::shared_ptr<vantorix::UIButton> m_moreWordsBig;
    std::shared_ptr<vantorix::UILabel> m_allUsed;
    std::array<std::shared_ptr<vantorix::UILabel>, SLOTS> m_words;
    std::array<std::shared_ptr<vantorix::UIMovie>, SLOTS> m_marks;
};

} // namespace game
