#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace providers::dialogs {

class ConfirmDialog;
class DialogHost;

/// Stands in for the advertiser: a card of the game's own, shown once per fetch and closed with the mouse.
///
/// It is there only when the setting PLUMAROO_HOUSE_ADS is "1"; otherwise the game has no advertiser.
class HouseAdverts : public runtime::Object {
public:
    /// One of them ends each `show`, never inside the call.
    struct Handlers {
        std::function<void()> onClicked;
        std::function<void()> onClosed;
        std::function<void()> onFailed;
    };

    static bool isSupported();

    explicit HouseAdverts(std::shared_ptr<DialogHost> host);

    void start(const std::string& appId, const std::string& signature);
    void cache(const std::string& placement);
    bool hasCached(const std::string& placement) const { return m_cached.contains(placement); }
    void show(const std::string& placement, Handlers handlers);

private:
    std::shared_ptr<ConfirmDialog> m_dialog;
    bool m_started = false;
    std::set<std::string> m_cached;
};

} // namespace providers::dialogs
