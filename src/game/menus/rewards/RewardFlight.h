#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"
#include "vantorix/util/ProcessManager.h"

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

    explicit RewardFlight(double step = STEP) : m_step(step) {}
    ~RewardFlight() override;

    /// Makes the clip of `symbol`, hidden; `swing` divides the sideways vector, which is as long as the path. With
    /// `landingFrames`, the clip plays on from that many frames before its last when it lands, and stays where it
    /// landed until the flight starts again or ends; without, it leaves the screen as it lands.
    void add(const std::string& symbol, double swing, int landingFrames = 0);
    /// Starts every clip again from its start, one path for each clip in the order added, and flies them on the
    /// frame loop.
    void start(const std::vector<Path>& paths, vantorix::DoneCallback onLanded);
    /// As `start`, for a flight that its owner moves on with `step`, once a frame.
    void launch(const std::vector<Path>& paths, vantorix::DoneCallback onLanded);
    /// One frame of the flight; false once it has landed or when none flies.
    bool step();
    /// Adds an animated object to the frame loop. One added from inside the loop's pass, as a flight that starts as
    /// another lands, is not taken then: it joins at the start of the next frame.
    template <std::derived_from<runtime::Object> T>
    static void animate(T* object)
    {
        auto& loop = vantorix::ProcessManager::i();
        loop.addAnimatedObject(object);
        // Taken already, the second add changes nothing.
        loop.addTimedCallback(
            0, runtime::bound(object, [object] { vantorix::ProcessManager::i().addAnimatedObject(object); }));
    }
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

    double m_step;
    std::vector<Flight> m_flights;
    double m_progress = 0;
    bool m_flying = false;
    vantorix::DoneCallback m_onLanded;
};

} // namespace game
