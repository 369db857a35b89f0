#pragma once

#include "game/layout/Popup.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/util/IAnimatedObject.h"

#include <functional>

namespace vantorix {
class UIMovie;
}

namespace game {

/// One help page: it rests on its second frame, loops its illustration with a pause on the last frame, and hands its
/// close and continue buttons to the callbacks of its owner.
class HelpView : public Popup, public vantorix::IAnimatedObject {
public:
    using Callback = std::function<void(const runtime::Event&)>;
    static constexpr double DISPLAY_ANIMATION_TIME = 1.5;

    /// Called right after the popup is made; a page without "continueBtn" can only be closed.
    void setCallbacks(Callback onContinue, Callback onClose);
    void onFrame(double seconds) override;
    void destroy() override;

private:
    void onContinue(const runtime::Event& event);
    void onClose(const runtime::Event& event);

    Callback m_continue;
    Callback m_close;
    std::shared_ptr<vantorix::UIMovie> m_animation;
    double m_holdLeft = DISPLAY_ANIMATION_TIME;
};

} // namespace game
