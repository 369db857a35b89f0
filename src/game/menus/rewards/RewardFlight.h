#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"

#include <optional>
#include <string>
#include <vector>

namespace vantorix {
class UIMovie;
}

namespace game {

/// Rewards flying from a popup to the top bar: a star, coin or ticket clip of the top bar's bundle each, on the
/// overlay layer, along a line with one sideways swing, a fixed step per frame.
class RewardFlight : public runtime::Object, public vantorix::IAnimatedObject {
public:
    static constexpr double STEP = 0.035;
    static constexpr double SWING_PERIOD = 6.2832;

    ~RewardFlight() override;

    /// Makes the clip of `symbol`, hidden; `swing` divides the sideways vector, which is as long as the path.
    void add(const std::string& symbol, double swing);
    /// Starts every clip again from its start; without an end, a clip stays hidden.
    void start(const std::vector<std::pair<runtime::Point, std::optional<runtime::Point>>>& paths,
               vantorix::DoneCallback onLanded);
    bool flying() const { return m_flying; }
    void onFrame(double seconds) override;

private:
    struct Flight {
        std::shared_ptr<vantorix::UIMovie> clip;
        double swing = 1;
        runtime::Point start;
        runtime::Point end;
        runtime::Point side;
        bool used = false;
    };

    void land();

    std::vector<Flight> m_flights;
    double m_progress = 0;
    bool m_flying = false;
    vantorix::DoneCallback m_onLanded;
};

} // namespace game
