#pragma once

#include "game/gameplay/indications/messagebar/MessageBarView.h"
#include "game/layout/Popup.h"
#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"

#include <string>
#include <vector>

namespace vantorix {
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

/// The guesser's advice: who draws a word how hard, the letters revealed so far, and the result of a right guess.
class GuessingAdviceView : public Popup {
public:
    static constexpr runtime::Rgb NAME_COLOR = 0x009900;

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setDrawer(const std::string& name, const std::string& hardness, const std::string& imageUrl);
    void setCorrect(int points, const std::string& word);
    void setWordLength(int length);
    /// A letter already known at a position counts once.
    void setLetter(const std::string& letter, const std::vector<int>& indices);
    /// The top centre of the hint line, on the layers.
    runtime::Point hintPosition() const;

private:
    void redrawHints();

    std::shared_ptr<vantorix::UILabel> m_nameLabel;
    std::shared_ptr<vantorix::UILabel> m_hintLabel;
    std::shared_ptr<vantorix::UIImageHolder> m_imageHolder;
    int m_wordLength = MessageBarView::NO_LENGTH;
    std::vector<MessageBarView::Letter> m_letters;
};

} // namespace game
