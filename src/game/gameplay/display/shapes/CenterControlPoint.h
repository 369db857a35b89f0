#pragma once

#include "runtime/display/Container.h"

namespace game {

/// The centre handle of the transform rectangle, which moves the shape while held.
class CenterControlPoint : public runtime::Container {
public:
    static constexpr std::string_view MOVE_CENTER_POINT = "movecenterpoint";
    static constexpr int PERIOD = 1;

    CenterControlPoint();
    ~CenterControlPoint() override;

private:
    void onPress(runtime::Event& event);
    void onFrame();
    void onRelease();
    void listen(bool held);

    runtime::Weak<runtime::Stage> m_stage;
    int m_frames = 0;
};

} // namespace game
