#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class NobodyGuessedView;

/// Shows, at the end of a match in which nobody scored, that nobody guessed anything.
class NobodyGuessedController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    /// A shown popup is left to the match's final clearing.
    void destroy() override;
    /// Only for the drawing area that the popup is centred on.
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

private:
    void onWin(const vantorix::MultiplayerMessage& message);
    void remove();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<NobodyGuessedView> m_view;
    runtime::Weak<IndicationsDelegate> m_delegate;
};

} // namespace game
