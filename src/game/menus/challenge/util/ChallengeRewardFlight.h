#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/util/IAnimatedObject.h"

#include <functional>
#include <vector>

namespace vantorix {
class UIMovie;
}

namespace game {

/// Coins and stars flying to the top bar: each on the straight line plus one sideways swing, turned to its way,
/// its frame following its progress; at the end each plays on from a given frame before its last.
class ChallengeRewardFlight : public runtime::Object, public vantorix::IAnimatedObject {
public:
    struct Movie {
        std::shared_ptr<vantorix::UIMovie> movie;
        runtime::Point from;
        runtime::Point to;
        /// Frames before the movie's last from which it plays on landing; 0 leaves it where it stands.
        int landingFramesFromEnd = 0;
    };

    /// Starts the flight; `landed` runs once, in the frame where the progress reaches 1.
    void start(std::vector<Movie> movies, double step, std::function<void()> landed);
    void onFrame(double dt) override;
    ~ChallengeRewardFlight() override;

private:
    static void place(const Movie& movie, double progress);

    std::vector<Movie> m_movies;
    double m_step = 0;
    double m_progress = 0;
    std::function<void()> m_landed;
};

} // namespace game
