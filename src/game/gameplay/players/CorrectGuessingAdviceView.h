/*
 * The widgets are held from initialize to destroy, and setScoreData has to be called within that
 * span.
 */
#pragma once

#include "game/layout/Popup.h"
#include "vantorix/Callbacks.h"

namespace runtime {
class Tween;
}

namespace vantorix {
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// The local player's own congratulation, with the points flying to the player's row.
class CorrectGuessingAdviceView : public Popup {
public:
    static constexpr double FLIGHT_SECONDS = 2;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setScoreData(int points, runtime::Point target, bool showScore, vantorix::DoneCallback onEnd);
    void destroy() override;

    // Null before initialize and after destroy.
    const std::shared_ptr<vantorix::UILabel>& scoreLabel() const { return m_scoreLabel; }

private:
    std::shared_ptr<vantorix::UIMovie> m_congrats;
    std::shared_ptr<vantorix::UIMovie> m_plusScore;
    std::shared_ptr<vantorix::UILabel> m_scoreLabel;
    // Weak, so the view does not keep the tween alive and only cancels one that still exists.
    runtime::Weak<runtime::Tween> m_flight;
    // Held by the view, so destroy can drop it without calling it.
    vantorix::DoneCallback m_onEnd;
};

} // namespace game
