#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"

namespace game {

/// The advertiser's full-screen adverts, fetched ahead by placement.
class AdNetwork : public runtime::Object {
public:
    /// At least one of them follows each `show`, never inside the call.
    struct Handlers {
        vantorix::DoneCallback onClicked;
        vantorix::DoneCallback onClosed;
        vantorix::DoneCallback onFailed;
    };

    virtual void start(const std::string& appId, const std::string& signature) = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool hasCached(const std::string& placement) const = 0;
    virtual void show(const std::string& placement, Handlers handlers) = 0;
};

} // namespace game
