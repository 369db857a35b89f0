#pragma once

#include "game/layout/Popup.h"
#include "game/menus/challenge/list/ChallengeDataEntry.h"
#include "vantorix/ui/components/UIListDataProvider.h"
#include "vantorix/util/IAnimatedObject.h"

#include <deque>
#include <vector>

namespace vantorix {
class UIMovie;
}

namespace game {

/// The lobby's home: play online, draw a challenge or guess a public one, above the list of the player's challenges.
class ModeSelectorView : public Popup, public vantorix::UIListDataProvider, public vantorix::IAnimatedObject {
public:
    static constexpr std::string_view ONLINE_SELECTED = "onlineselected";
    static constexpr std::string_view CHALLENGE_SELECTED = "challengeselected";
    static constexpr std::string_view GET_CHALLENGE_SELECTED = "getchallengeselected";
    static constexpr std::string_view COLLECT_REWARD_CHALLENGE = "collectrewardchallenge";
    static constexpr std::string_view GUESS_CHALLENGE = "guesschallenge";
    static constexpr std::string_view GET_SCORES_CHALLENGE = "getscoreschallenge";
    /// The browser window that the feedback survey opens in.
    static constexpr std::string_view FEEDBACK_WINDOW = "_new";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;
    /// Draws the list again from the rows the view was given.
    void redraw();
    /// Plays the three buttons' highlights one after the other.
    void startButtonsAnim();
    void onFrame(double seconds) override;
    const std::string& challengeID() const { return m_challengeID; }
    const std::vector<ChallengeDataEntry>& challengesData() const { return m_challengesData; }
    void setChallengesData(std::vector<ChallengeDataEntry> entries) { m_challengesData = std::move(entries); }

    int numberOfRows(vantorix::UIList& list) override;
    std::shared_ptr<vantorix::UIComponent> cellAtIndex(vantorix::UIList& list, int row) override;
    double cellHeightAtIndex(vantorix::UIList& list, int row) override;

private:
    std::vector<ChallengeDataEntry> m_challengesData;
    std::string m_challengeID;
    double m_cellHeight = 60;
    std::vector<std::shared_ptr<vantorix::UIMovie>> m_clips;
    std::deque<std::shared_ptr<vantorix::UIMovie>> m_animations;
};

} // namespace game
