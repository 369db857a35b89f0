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

class DelayedCall;

/// The check mark that flies from the chat to the row of another player who guessed.
class OtherGuessingAdviceView : public Popup {
public:
    static constexpr double FLIGHT_SECONDS = 0.7;
    static constexpr double PARTICLES_AT = 0.8;
    static constexpr double END_AT = 1.2;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// `target` is in layer space.
    void setData(runtime::Point target, vantorix::DoneCallback onEnd);
    void destroy() override;

private:
    std::shared_ptr<vantorix::UIMovie> m_particles;
    std::shared_ptr<DelayedCall> m_particlesCall;
    std::shared_ptr<DelayedCall> m_endCall;
    vantorix::DoneCallback m_onEnd;
};

/// The local player's own congratulation, with the points flying to the player's row.
class CorrectGuessingAdviceView : public Popup {
public:
    static constexpr double FLIGHT_SECONDS = 2;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setScoreData(int points, runtime::Point target, bool showScore, vantorix::DoneCallback onEnd);
    void destroy() override;

    const std::shared_ptr<vantorix::UILabel>& scoreLabel() const { return m_scoreLabel; }

private:
    std::shared_ptr<vantorix::UIMovie> m_congrats;
    std::shared_ptr<vantorix::UIMovie> m_plusScore;
    std::shared_ptr<vantorix::UILabel> m_scoreLabel;
    runtime::Weak<runtime::Tween> m_flight;
    vantorix::DoneCallback m_onEnd;
};

/// Everybody has guessed the word.
class AllGuessedView : public Popup {
public:
    static constexpr double SHOWN_SECONDS = 2;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
