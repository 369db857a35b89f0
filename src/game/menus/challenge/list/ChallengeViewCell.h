#pragma once

#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace vantorix {
class UIButton;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

class ChallengeDataEntry;

/// One row of the player's challenges: its text, the one button that suits it, its background and, when the
/// challenge asks for attention, a blinking mark.
class ChallengeViewCellImpl : public vantorix::DisplayUIContainer {
public:
    static constexpr std::string_view INTERFACE = "ChallengeViewCell";
    static constexpr std::string_view SYMBOL = "challengeCell";
    static constexpr std::string_view COLLECT = "collect";
    static constexpr std::string_view GUESS = "guess";
    static constexpr std::string_view SCORE = "score";
    /// The background's frames.
    static constexpr int OTHERS_FRAME = 1;
    static constexpr int OWN_FRAME = 4;

    void initComponent() override;
    void setData(const ChallengeDataEntry& entry);
    const std::string& challengeID() const { return m_challengeID; }

private:
    std::string m_challengeID;
    std::shared_ptr<vantorix::UILabel> m_label;
    std::shared_ptr<vantorix::UIButton> m_collect, m_guess, m_scores, m_view;
    std::shared_ptr<vantorix::UIMovie> m_warn, m_background;
};

} // namespace game
