#pragma once

#include "game/menus/challenge/list/ChallengeViewCell.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace vantorix {
class UIButton;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// A row of the challenge list ("challengeCell"): its text, the one button of its action, its ground and its
/// attention mark.
class ChallengeViewCellImpl : public vantorix::DisplayUIContainer, public ChallengeViewCell {
public:
    static constexpr std::string_view COLLECT = "collect";
    static constexpr std::string_view GUESS = "guess";
    static constexpr std::string_view SCORE = "score";
    static constexpr int OWN_FRAME = 4;

    void initComponent() override;
    void setData(const ChallengeDataEntry& entry) override;
    const std::string& challengeID() const { return m_challengeID; }

private:
    std::string m_challengeID;
    std::shared_ptr<vantorix::UILabel> m_label;
    std::shared_ptr<vantorix::UIButton> m_collect;
    std::shared_ptr<vantorix::UIButton> m_guess;
    std::shared_ptr<vantorix::UIButton> m_scores;
    std::shared_ptr<vantorix::UIButton> m_view;
    std::shared_ptr<vantorix::UIMovie> m_warn;
    std::shared_ptr<vantorix::UIMovie> m_background;
};

} // namespace game
