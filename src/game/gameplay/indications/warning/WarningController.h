#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class WarningView;

/// Shows the room which player the server warned.
class WarningController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    /// A shown popup is left to the match's final clearing.
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

private:
    void onWarn(const vantorix::MultiplayerMessage& message);
    void close();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<IndicationsDelegate> m_delegate;
    std::shared_ptr<WarningView> m_view;
};

} // namespace game
