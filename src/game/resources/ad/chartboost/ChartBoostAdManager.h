#pragma once

#include "vantorix/ad/AdManager.h"

namespace game {

/// Shows the advertiser's interstitials at the start of the lobby and on the way into a match.
///
/// The completion always comes: after the advert, or at once when there is none to show.
class ChartBoostAdManager : public vantorix::AdManager {
public:
    static constexpr auto START = "QX_Start";
    static constexpr auto MATCH = "QX_Match";

    /// Takes "appId" and "secret".
    void init(const runtime::Record& params) override;
    void cacheInterstitialAd(const std::string& location = {}) override;
    void showInterstitial(const std::string& location = {}, vantorix::DoneCallback onDone = {}) override;
    void cacheMoreApps() override {}
    bool showing() const { return m_showing; }

private:
    void onAdvertOver();

    bool m_showing = false;
};

} // namespace game
