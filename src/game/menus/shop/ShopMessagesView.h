#pragma once

#include "game/layout/Popup.h"

namespace vantorix {
class UILabel;
}

namespace game {

/// Over the shop during a match: whether a round runs, or how long until the next one starts.
class ShopMessagesView : public Popup {
public:
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// The round-running notice shows exactly while true.
    void setMatchStarted(bool started);
    /// The countdown shows exactly while above 0.
    void setTimer(double seconds);

private:
    std::shared_ptr<vantorix::UILabel> m_running;
    std::shared_ptr<vantorix::UILabel> m_countdown;
};

} // namespace game
