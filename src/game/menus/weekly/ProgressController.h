#pragma once

#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

namespace game {

class FriendManager;
class ProgressView;

/// Drives the weekly team bar: the countdown four times a second, the fill on every change of the friends.
class ProgressController : public RoomBaseController {
public:
    static constexpr runtime::Milliseconds TICK = 250;

    void setView(std::shared_ptr<ProgressView> view) { m_progressView = std::move(view); }
    void initialize(std::shared_ptr<vantorix::Room> room);
    void hide();
    void show();
    void destroy() override;

    /// Time left until Saturday 23:59:59.999 UTC of the week of `now`.
    static runtime::Milliseconds untilWeekEnd(runtime::Milliseconds now);

private:
    void tick();
    void update();

    std::shared_ptr<ProgressView> m_progressView;
    FriendManager* m_friends = nullptr;
    runtime::Timer m_timer;
};

} // namespace game
