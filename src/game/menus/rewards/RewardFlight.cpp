/*
 * Moves a group of clips along their paths in step, driven by the frame loop. add() builds the
 * clips, start() places them and enters the loop, onFrame() advances the one progress value they
 * share, and land() leaves the loop and calls back. stop() ends all this without the callback. The
 * order of adding matters, since paths are matched to clips by index.
 */
#include "game/menus/rewards/RewardFlight.h"

#include "game/AssetManager.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// Looked up anew for each use and null without a UI manager, so callers test it.
vantorix::UILayerManager* layers()
{
    const auto ui = vantorix::services().getUIManager();
    return ui ? ui->layerManager().get() : nullptr;
}

} // namespace

// The frame loop was given a bare pointer to the animated object, so a running flight has to leave
// the loop before it is gone.
RewardFlight::~RewardFlight()
{
    stop();
}

void RewardFlight::stop()
{
    if (std::exchange(m_flying, false))
        m_hold(false);
    m_onLanded = nullptr;
    for (auto& flight : m_flights)
        takeOff(flight);
}

void RewardFlight::takeOff(Flight& flight)
{
    // Lets start(), stop() and land() call this freely: a clip that isn't on the layer is left
    // alone.
    if (!std::exchange(flight.shown, false))
        return;
    flight.clip->setVisible(false);
    if (auto* manager = layers())
        manager->removeComponent(vantorix::UILayers::LAYER_OVERLAY, flight.clip.get());
}

void RewardFlight::add(const std::string& symbol, double swing, int landingFrames)
{
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::TOP_BAR_ASSETS) : nullptr;
    const auto ui = vantorix::services().getUIManager();
    // Nothing is added without the bundle or the UI; the flight then still runs and calls back,
    // with no clip to move.
    if (!bundle || !ui)
        return;
    Flight flight;
    flight.clip = ui->factory()->create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, bundle.get(), symbol);
    flight.clip->setVisible(false);
    flight.swing = swing;
    flight.landingFrames = landingFrames;
    m_flights.push_back(std::move(flight));
}

std::vector<std::shared_ptr<vantorix::UIMovie>> RewardFlight::clips() const
{
    std::vector<std::shared_ptr<vantorix::UIMovie>> clips;
    for (const auto& flight : m_flights)
        clips.push_back(flight.clip);
    return clips;
}

void RewardFlight::start(const std::vector<Path>& paths, vantorix::DoneCallback onLanded)
{
    // On a restart in mid-flight the earlier callback is replaced and never called.
    m_onLanded = std::move(onLanded);
    m_progress = 0;
    for (std::size_t index = 0; index < m_flights.size(); ++index) {
        auto& flight = m_flights[index];
        takeOff(flight);
        // A clip without a path or an end is skipped, but the others fly and the landing is
        // reported all the same.
        if (index >= paths.size() || !paths[index].second)
            continue;
        flight.start = paths[index].first;
        flight.end = *paths[index].second;
        // The path turned by a right angle, at the same length: a path of (100, 0) gives (0, 100).
        flight.side = {-(flight.end.y - flight.start.y), flight.end.x - flight.start.x};
        const double angle = std::atan2(flight.end.y - flight.start.y, flight.end.x - flight.start.x);
        if (auto* manager = layers())
            manager->addComponent(vantorix::UILayers::LAYER_OVERLAY, flight.clip.get());
        flight.shown = true;
        // The 90 degrees fit a clip drawn pointing to smaller y: a path of (0, -50) has the angle
        // -90 and so leaves it unturned.
        flight.clip->setRotation(angle * 180 / std::numbers::pi + 90);
        flight.clip->setPosition(flight.start);
        flight.clip->setVisible(true);
        flight.clip->gotoAndStop(1);
    }
    // A flight already under way is in the loop, and has only been set back to its start.
    if (std::exchange(m_flying, true))
        return;
    auto& loop = vantorix::ProcessManager::i();
    m_hold(true);
    // A flight started from inside the frame loop's pass, as one that opens when another lands, is not taken then:
    // it joins at the start of the next frame. Taken already, the second add changes nothing.
    loop.addTimedCallback(0, runtime::bound(this, [this] {
                              if (m_flying)
                                  m_hold(true);
                          }));
}

// Progress counts frames, not seconds: at the default step a flight takes 29 frames, about half a
// second at 60 frames per second and a full one at 30.
void RewardFlight::onFrame(double)
{
    if (!m_flying)
        return;
    m_progress += m_step;
    // 29 steps of 0.035 reach 1.015; 25 of 0.04 reach 1 give or take a rounding.
    if (m_progress >= 1 - 1e-9) {
        land();
        return;
    }
    for (auto& flight : m_flights) {
        if (!flight.shown)
            continue;
        // One full sine over the path: out to one side at a quarter, back on the line at half, out
        // to the other side at three quarters. With a swing of 15, a path 300 long strays by 20 at
        // most.
        const double swing = std::sin(m_progress * 2 * std::numbers::pi) / flight.swing;
        flight.clip->setPosition(
            {flight.start.x + (flight.end.x - flight.start.x) * m_progress + flight.side.x * swing,
             flight.start.y + (flight.end.y - flight.start.y) * m_progress + flight.side.y * swing});
        // Frames count from 1. A clip of 40 frames at half way shows (40 - 11) * 0.5 + 1 = 15.5,
        // cut to 15; the maximum keeps a clip shorter than its landing from asking for frame 0 or
        // less.
        flight.clip->gotoAndStop(
            std::max(1, static_cast<int>((flight.clip->totalFrames() - LANDING_FRAMES) * m_progress + 1)));
    }
}

void RewardFlight::land()
{
    m_flying = false;
    m_hold(false);
    for (auto& flight : m_flights) {
        if (!flight.shown)
            continue;
        // The last step may go past 1 or fall just short, so the clip is set on the exact end.
        flight.clip->setPosition(flight.end);
        if (flight.landingFrames > 0)
            flight.clip->gotoAndPlay(std::max(1, flight.clip->totalFrames() - flight.landingFrames));
        else
            takeOff(flight);
    }
    // Comes last, when the flight is already out of the loop, so a callback that starts it again
    // enters the loop afresh.
    runtime::callOnce(m_onLanded);
}

} // namespace game
