/*
 * Moves a set of movies from their start points to their end points, one step each frame, then
 * lets them play out their landing and calls back once. `start` registers the object with the
 * process manager, whose `onFrame` calls advance one progress value shared by all the movies. The
 * flight takes itself off the manager when it lands, and the destructor does so for one that never
 * got there.
 */
#include "game/menus/challenge/util/ChallengeRewardFlight.h"

#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

/// Frames at the end of a flying movie that belong to its landing.
constexpr int LANDING_FRAMES = 11;
// A divisor: the sideways sway peaks at 1/5 of the flight's length.
constexpr double SWING = 5;

} // namespace

ChallengeRewardFlight::~ChallengeRewardFlight()
{
    vantorix::ProcessManager::i().removeAnimatedObject(this);
}

// Replaces a flight still under way, whose callback then never runs. `step` is the share of the
// way made in each frame, so 0.05 lands after 20 frames; it must be above 0 or the flight never
// ends. With no movies the callback still runs after the same wait.
void ChallengeRewardFlight::start(std::vector<Movie> movies, double step, std::function<void()> landed)
{
    m_movies = std::move(movies);
    m_step = step;
    m_progress = 0;
    m_landed = std::move(landed);
    for (const auto& each : m_movies) {
        const double angle = std::atan2(each.to.y - each.from.y, each.to.x - each.from.x) * 180 / std::numbers::pi;
        // The quarter turn makes rotation 0 stand for a flight towards smaller y, where the angle
        // is -90.
        each.movie->setRotation(angle + 90);
        each.movie->setPosition(each.from);
        each.movie->setVisible(true);
        each.movie->gotoAndStop(1);
    }
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

void ChallengeRewardFlight::place(const Movie& each, double progress)
{
    const runtime::Point way{each.to.x - each.from.x, each.to.y - each.from.y};
    // The way turned by 90 degrees and just as long, so the sway grows with the distance. From
    // (0,0) to (100,0), progress 0.25 gives (25,20), 0.5 gives (50,0) and 0.75 gives (75,-20).
    const runtime::Point normal{each.from.y - each.to.y, each.to.x - each.from.x};
    const double swing = std::sin(progress * 2 * std::numbers::pi) / SWING;
    each.movie->setPosition(
        {each.from.x + way.x * progress + normal.x * swing, each.from.y + way.y * progress + normal.y * swing});
    const int frames = each.movie->totalFrames();
    // With 41 frames, half the way shows frame 30 * 0.5 + 1 = 16. A movie shorter than the landing
    // part would give a frame below 1, hence the floor.
    each.movie->gotoAndStop(std::max(1, static_cast<int>((frames - LANDING_FRAMES) * progress + 1)));
}

void ChallengeRewardFlight::onFrame(double /*dt*/)
{
    m_progress = std::min(1.0, m_progress + m_step);
    // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and would
    // otherwise cost an extra frame.
    if (m_progress < 1 - 1e-9) {
        for (const auto& each : m_movies)
            place(each, m_progress);
        return;
    }
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    for (const auto& each : m_movies) {
        each.movie->setPosition(each.to);
        if (each.landingFramesFromEnd > 0)
            each.movie->gotoAndPlay(std::max(1, each.movie->totalFrames() - each.landingFramesFromEnd));
    }
    // The member is emptied before the call, so the callback may start a new flight without its
    // own callback being wiped afterwards.
    if (const auto landed = std::exchange(m_landed, nullptr))
        landed();
}

} // namespace game
