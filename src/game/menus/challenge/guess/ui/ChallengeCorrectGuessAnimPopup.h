#pragma once

#include "game/layout/Popup.h"
#include "runtime/core/Timer.h"
#include "runtime/geometry/Geometry.h"

#include <functional>

namespace game {

/// The congratulation after a right guess; the end callback runs once, 2 seconds after `setScoreData`.
class ChallengeCorrectGuessAnimPopup : public Popup {
public:
    static constexpr runtime::Milliseconds DURATION = 2000;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// `target` is not used: the score does not fly in a challenge.
    void setScoreData(int score, runtime::Point target, bool showScore, std::function<void()> onEnd);
    void destroy() override;

private:
    std::function<void()> m_onEnd;
    runtime::Timer m_timer;
};

} // namespace game
