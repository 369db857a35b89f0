#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class NobodyGuessedView;

/// Shows, at the end of a match in which nobody scored, that nobody guessed anything.
class NobodyGuessedController : public IndicationController {
public:
    /// A shown popup is left to the match's final clearing.
    void destroy() override;

private:
    void addHandlers() override;
    void onWin(const vantorix::MultiplayerMessage& message);
    void remove();

    std::shared_ptr<NobodyGuessedView> m_view;
};

} // namespace game
