#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/Description.h"

namespace vantorix {

/// The port to the advert network. Callers go on only from `onDone`, so an adapter triggers it in every case.
class AdManager : public runtime::Object {
public:
    virtual void init(const runtime::Record& /*params*/) {}
    virtual void cacheInterstitialAd(const std::string& /*location*/ = {}) { throwUnimplemented(NOT_PROVIDED); }
    /// Replaces a pending callback, which then never runs.
    virtual void showInterstitial(const std::string& /*location*/ = {}, DoneCallback onDone = {})
    {
        m_onInterstitialComplete = std::move(onDone);
    }
    virtual void cacheMoreApps() { throwUnimplemented(NOT_PROVIDED); }
    virtual void showMoreApps(DoneCallback onDone = {}) { m_onMoreAppsComplete = std::move(onDone); }

protected:
    void triggerInterstitialCompleteHandler() { runtime::callOnce(m_onInterstitialComplete); }
    void triggerMoreAppsCompleteHandler() { runtime::callOnce(m_onMoreAppsComplete); }

private:
    static constexpr auto NOT_PROVIDED = "Must be implemented in subclass";

    DoneCallback m_onInterstitialComplete;
    DoneCallback m_onMoreAppsComplete;
};

} // namespace vantorix
