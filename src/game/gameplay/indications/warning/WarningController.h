#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class WarningView;

/// Shows the room which player the server warned.
class WarningController : public IndicationController {
public:
    /// A shown popup is left to the match's final clearing.
    void destroy() override;

private:
    void addHandlers() override;
    void onWarn(const vantorix::MultiplayerMessage& message);
    void close();

    std::shared_ptr<WarningView> m_view;
};

} // namespace game
