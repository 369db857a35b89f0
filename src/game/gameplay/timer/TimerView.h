#pragma once

#include "game/layout/Popup.h"
#include "vantorix/util/IAnimatedObject.h"

namespace vantorix {
class UIButton;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

class AddTimeAnim;

/// The clock over the canvas: it counts down in whole seconds on the frame loop, sounds the alarm in the last ten,
/// and offers the drawer more time.
class TimerView : public Popup, public vantorix::IAnimatedObject {
public:
    static constexpr std::string_view ADD_TIME = "addtime";
    static constexpr double ALARM_FROM = 10;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    double time() const { return m_time; }
    /// Hides the add-time button and counts on from this time.
    void setTime(double seconds);
    void stop();
    bool counting() const { return m_counting; }
    void setAddTimeEnabled(bool enabled);
    void setAddTimeCost(int cost);
    bool soundAlarm() const { return m_soundAlarm; }
    void setSoundAlarm(bool soundAlarm) { m_soundAlarm = soundAlarm; }
    void startAddTimeAnimation(int seconds);
    void onFrame(double elapsed) override;

    const std::shared_ptr<vantorix::UIButton>& addTimeButton() const { return m_addTimeButton; }
    const std::shared_ptr<vantorix::UILabel>& label() const { return m_label; }

private:
    void onAddTime();
    void showTime();
    void joinFrameLoop();

    double m_time = 30;
    std::shared_ptr<vantorix::UILabel> m_label;
    std::shared_ptr<vantorix::UIButton> m_addTimeButton;
    std::shared_ptr<vantorix::UIMovie> m_animation;
    std::shared_ptr<vantorix::UILabel> m_animationLabel;
    std::shared_ptr<AddTimeAnim> m_addTimeAnim;
    bool m_soundAlarm = false;
    bool m_alarmStarted = false;
    bool m_counting = false;
    int m_pendingSeconds = 0;
};

} // namespace game
