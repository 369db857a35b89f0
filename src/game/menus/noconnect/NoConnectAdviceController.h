#pragma once

#include "runtime/core/Object.h"

#include <memory>

namespace game {

class NoConnectAdviceView;

/// Tells the player, back in the lobby, why the match room let them go. One notice at a time: a second reason
/// takes the first one's place.
class NoConnectAdviceController : public runtime::Object {
public:
    ~NoConnectAdviceController() override;

    void handleMultisession() { open(true); }
    void handleUnlockedRoom() { open(false); }
    bool shown() const { return m_view != nullptr; }
    /// A notice shown stays: the lobby around it is already back.
    void destroy() {}

private:
    void open(bool multisession);
    void close();

    std::shared_ptr<NoConnectAdviceView> m_view;
};

} // namespace game
