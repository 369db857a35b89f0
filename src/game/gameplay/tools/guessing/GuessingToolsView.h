#pragma once

#include "game/mvc/View.h"

#include <array>
#include <string>

namespace vantorix {
class UIButton;
class UIComponent;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// The guesser's bar of power-ups: the phrase, the word length, the first letter, the five vowels, and the report.
class GuessingToolsView : public View {
public:
    static constexpr auto WARNING_EVENT = "warningEvent";
    static constexpr auto WORD_HINT = "wordHint";
    static constexpr auto WORD_LENGTH_HINT = "wordLengthHint";
    static constexpr auto LETTER_HINT = "letterHint";
    static constexpr std::array<const char*, 5> VOWELS{"a", "e", "i", "o", "u"};

    /// The place of the letter, in any case, among the vowels; -1 for any other.
    static int getVowelId(const std::string& letter);

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setVowelSelected(int id, bool selected);
    void setVowelEnabled(int id, bool enabled);
    void setAllVowelsEnabled(bool enabled);
    void resetAllVowels();
    /// Bought: the mark shows and the buy button goes.
    void setWordHintSelected(bool selected);
    void setWordLengthHintSelected(bool selected);
    void setLetterHintSelected(bool selected);
    void setWordHintEnabled(bool enabled);
    void setWordLengthHintEnabled(bool enabled);
    void setLetterHintEnabled(bool enabled);
    void setWordHintCost(int cost);
    void setWordLengthHintCost(int cost);
    void setLetterHintCost(int cost);
    void setVowelHintCost(int cost);
    void setGlowVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Everything for sale again, and nothing marked.
    void reset();

private:
    /// One of the three single power-ups.
    struct PowerUp {
        std::shared_ptr<vantorix::UIButton> buyButton;
        std::shared_ptr<vantorix::UILabel> cost;
        std::shared_ptr<vantorix::UIComponent> checkMark;
    };
    struct Vowel {
        std::shared_ptr<vantorix::UIButton> button;
        std::shared_ptr<vantorix::UIComponent> bought;
    };

    PowerUp powerUp(const std::string& name);
    void buy(PowerUp& powerUp, const char* event);
    static void select(PowerUp& powerUp, bool selected);
    void onVowel(int id);
    void onWarn();

    std::shared_ptr<vantorix::UIButton> m_warnButton;
    PowerUp m_wordHint;
    PowerUp m_wordLength;
    PowerUp m_letter;
    std::array<Vowel, VOWELS.size()> m_vowels;
    std::shared_ptr<vantorix::UILabel> m_vowelPrice;
    std::shared_ptr<vantorix::UIMovie> m_glow;
};

} // namespace game
