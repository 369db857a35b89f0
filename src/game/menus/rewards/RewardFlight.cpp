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

RewardFlight::~RewardFlight()
{
    if (!m_flying)
        return;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    const auto ui = vantorix::services().getUIManager();
    if (!ui || !ui->layerManager())
        return;
    for (auto& flight : m_flights)
        if (flight.used)
            ui->layerManager()->removeComponent(vantorix::UILayers::LAYER_OVERLAY, flight.clip.get());
}

void RewardFlight::add(const std::string& symbol, double swing)
{
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::TOP_BAR_ASSETS) : nullptr;
    const auto ui = vantorix::services().getUIManager();
    if (!bundle || !ui)
        return;
    Flight flight;
    flight.clip = ui->factory()->create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, bundle.get(), symbol);
    flight.clip->setVisible(false);
    flight.swing = swing;
    m_flights.push_back(std::move(flight));
}

void RewardFlight::start(const std::vector<std::pair<runtime::Point, std::optional<runtime::Point>>>& paths,
                         vantorix::DoneCallback onLanded)
{
    m_onLanded = std::move(onLanded);
    m_progress = 0;
    const auto ui = vantorix::services().getUIManager();
    for (std::size_t index = 0; index < m_flights.size(); ++index) {
        auto& flight = m_flights[index];
        flight.used = index < paths.size() && paths[index].second;
        if (!flight.used)
            continue;
        flight.start = paths[index].first;
        flight.end = *paths[index].second;
        flight.side = {-(flight.end.y - flight.start.y), flight.end.x - flight.start.x};
        const double angle = std::atan2(flight.end.y - flight.start.y, flight.end.x - flight.start.x);
        if (ui && ui->layerManager())
            ui->layerManager()->addComponent(vantorix::UILayers::LAYER_OVERLAY, flight.clip.get());
        flight.clip->setRotation(angle * 180 / std::numbers::pi + 90);
        flight.clip->setPosition(flight.start);
        flight.clip->setVisible(true);
        flight.clip->gotoAndStop(1);
    }
    m_flying = true;
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

void RewardFlight::onFrame(double)
{
    if (!m_flying)
        return;
    m_progress += STEP;
    for (auto& flight : m_flights) {
        if (!flight.used)
            continue;
        const double swing = std::sin(m_progress * SWING_PERIOD) / flight.swing;
        flight.clip->setPosition(
            {flight.start.x + (flight.end.x - flight.start.x) * m_progress + flight.side.x * swing,
             flight.start.y + (flight.end.y - flight.start.y) * m_progress + flight.side.y * swing});
        flight.clip->gotoAndStop(static_cast<int>((flight.clip->totalFrames() - 11) * m_progress + 1));
    }
    // 29 steps of 0.035 reach 1.015.
    if (m_progress >= 1)
        land();
}

void RewardFlight::land()
{
    m_flying = false;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    const auto ui = vantorix::services().getUIManager();
    for (auto& flight : m_flights) {
        if (!flight.used)
            continue;
        flight.clip->setPosition(flight.end);
        flight.clip->setVisible(false);
        if (ui && ui->layerManager())
            ui->layerManager()->removeComponent(vantorix::UILayers::LAYER_OVERLAY, flight.clip.get());
    }
    runtime::callOnce(m_onLanded);
}

} // namespace game
