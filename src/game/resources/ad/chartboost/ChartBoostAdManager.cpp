/*
 * Passes advert requests to the device's advert service and does nothing, or completes at once,
 * when the device has none.
 */
#include "game/resources/ad/chartboost/ChartBoostAdManager.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/ad/chartboost/AdNetwork.h"

namespace game {

void ChartBoostAdManager::init(const runtime::Record& params)
{
    const auto text = [&](std::string_view key) {
        const auto found = params.find(key);
        return found == params.end() ? std::string() : found->second.toText();
    };
    if (const auto& adverts = DeviceServices::current().adverts)
        adverts->start(text("appId"), text("secret"));
}

void ChartBoostAdManager::cacheInterstitialAd(const std::string& location)
{
    if (const auto& adverts = DeviceServices::current().adverts)
        adverts->cache(location);
}

void ChartBoostAdManager::showInterstitial(const std::string& location, vantorix::DoneCallback onDone)
{
    // The callback goes to the base class before the checks, because each path below ends in a
    // completion handler that takes no callback itself.
    AdManager::showInterstitial(location, std::move(onDone));
    const auto& adverts = DeviceServices::current().adverts;
    if (m_showing || !adverts || !adverts->hasCached(location))
        return triggerInterstitialCompleteHandler();
    // Set before the call, since onAdvertOver ignores reports that arrive while the flag is down.
    m_showing = true;
    const auto over = runtime::bound(this, &ChartBoostAdManager::onAdvertOver);
    adverts->show(location, {.onClicked = over, .onClosed = over, .onFailed = over});
}

void ChartBoostAdManager::onAdvertOver()
{
    // One advert may report twice, say clicked and then closed: the first report lowers the flag
    // and completes, the second stops here.
    if (!std::exchange(m_showing, false))
        return;
    triggerInterstitialCompleteHandler();
}

} // namespace game
