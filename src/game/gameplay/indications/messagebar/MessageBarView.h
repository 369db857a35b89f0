#pragma once

#include "game/layout/Popup.h"
#include "runtime/geometry/Color.h"

#include <string>
#include <vector>

namespace vantorix {
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

/// The bar at the top right of the drawing area: the drawer's word, or who draws and the guessers' hint slots.
class MessageBarView : public Popup {
public:
    static constexpr runtime::Rgb DEFAULT_NAME_COLOR = 0x009900;
    static constexpr int NO_LENGTH = -1;

    /// A revealed letter, lower case, at its 0-based position.
    struct Letter {
        std::string letter;
        int location = 0;
        bool operator==(const Letter&) const = default;
    };

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setDrawingData(const std::string& word, const std::string& imageURL);
    void setGuessingData(const std::string& name, const std::string& hardness, const std::string& imageURL);
    void setWordLength(int length);
    /// Each position that holds that same letter already is skipped.
    void setLetter(const std::string& letter, const std::vector<int>& indices);
    const std::shared_ptr<vantorix::UILabel>& guessWordLabel() const { return m_guessWordLabel; }
    /// Empties the slots: no letters, no length.
    void reset();

    /// The slots as the label shows them.
    static std::string slotsText(int wordLength, const std::vector<Letter>& letters);

private:
    void loadPicture(const std::string& imageURL);
    void redrawSlots();

    std::shared_ptr<vantorix::UILabel> m_wordLabel;
    std::shared_ptr<vantorix::UILabel> m_guessNextLabel;
    std::shared_ptr<vantorix::UILabel> m_guessNameLabel;
    std::shared_ptr<vantorix::UIImageHolder> m_userImageHolder;
    std::shared_ptr<vantorix::UILabel> m_guessWordLabel;
    int m_wordLength = NO_LENGTH;
    std::vector<Letter> m_letters;
};

} // namespace game
