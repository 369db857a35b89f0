#pragma once

#include "game/layout/Popup.h"
#include "vantorix/Callbacks.h"

namespace vantorix {
class UIMovie;
}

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

} // namespace game
