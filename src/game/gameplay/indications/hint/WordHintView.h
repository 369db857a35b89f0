#pragma once

#include "game/layout/Popup.h"
#include "runtime/core/Timer.h"

namespace vantorix {
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// The phrase hint: it shows the phrase over the canvas, then settles above the tool bar for the rest of the turn.
class WordHintView : public Popup {
public:
    static constexpr runtime::Milliseconds SHOW_TIME = 3000;
    static constexpr double FLIGHT_SECONDS = 1;

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setHint(const std::string& hint);
    /// `target` is where the popup's origin settles, in the layer manager's space.
    void playAnimation(runtime::Point target);
    void stopAnimation();

private:
    void onShown();

    std::shared_ptr<vantorix::UIMovie> m_clip;
    std::shared_ptr<vantorix::UILabel> m_hintLabel;
    runtime::Point m_target;
    runtime::Timer m_timer;
};

} // namespace game
