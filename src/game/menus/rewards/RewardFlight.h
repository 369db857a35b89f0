#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"
#include "vantorix/util/ProcessManager.h"

#include <concepts>
#include <functional>

#include <optional>
#include <string>
#include <vector>

namespace vantorix {
class UIMovie;
}

namespace game {

/// Rewards flying from a popup to the top bar: a star, coin or ticket clip of the top bar's bundle each, on the
/// overlay layer, along a line with one sideways swing, turned to its way, a fixed step per frame, its frame
/// following its progress.
class RewardFlight : public runtime::Object, public vantorix::IAnimatedObject {
public:
    static constexpr double STEP = 0.035;
    /// Frames at the end of a flying clip that belong to its landing.
    static constexpr int LANDING_FRAMES = 11;

    /// Where a clip flies from and to; without an end, it stays hidden.
    using Path = std::pair<runtime::Point, std::optional<runtime::Point>>;

    explicit RewardFlight(double step = STEP) : m_step(step), m_hold(holding(this)) {}
    /// The frame loop holds the driver while the flight flies, and the driver's `onFrame` hands each frame on to the
    /// flight's.
    template <class Driver>
    requires std::derived_from<Driver, runtime::Object> && std::derived_from<Driver, vantorix::IAnimatedObject>
    RewardFlight(double step, Driver* driver) : m_step(step), m_hold(holding(driver))
    {
    }
    ~RewardFlight() override;

    /// Makes the clip of `symbol`, hidden; `swing` divides the sideways vector, which is as long as the path. With
    /// `landingFrames`, the clip plays on from that many frames before its last when it lands, and stays where it
    /// landed until the flight starts again or ends; without, it leaves the screen as it lands.
    void add(const std::string& symbol, double swing, int landingFrames = 0);
    /// Starts every clip again from its start, one path for each clip in the order added.
    void start(const std::vector<Path>& paths, vantorix::DoneCallback onLanded);
    /// Ends the flight where it is, without landing: every clip leaves the screen and `onLanded` is dropped.
    void stop();
    bool flying() const { return m_flying; }
    void onFrame(double seconds) override;

    /// The clips in the order added, for whoever watches them fly.
    std::vector<std::shared_ptr<vantorix::UIMovie>> clips() const;

private:
    struct Flight {
        std::shared_ptr<vantorix::UIMovie> clip;
        double swing = 1;
        int landingFrames = 0;
        runtime::Point start;
        runtime::Point end;
        runtime::Point side;
        /// On the overlay layer: from its start until it has landed, or with landing frames until the next start.
        bool shown = false;
    };

    void land();
    static void takeOff(Flight& flight);
    /// Puts the animated object in the frame loop, or takes it out.
    template <class Animated>
    static std::function<void(bool)> holding(Animated* animated)
    {
        return [animated](bool hold) {
            if (hold)
                vantorix::ProcessManager::i().addAnimatedObject(animated);
            else
                vantorix::ProcessManager::i().removeAnimatedObject(animated);
        };
    }

    double m_step;
    std::function<void(bool)> m_hold;
    std::vector<Flight> m_flights;
    double m_progress = 0;
    bool m_flying = false;
    vantorix::DoneCallback m_onLanded;
};

} // namespace game
