#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class FullRoomView;

/// Tells the player that the room is full and takes the player back to the lobby.
class FullRoomController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    /// A shown popup is left to the match's final clearing.
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

private:
    void onFullRoom();
    void onGoHome();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<IndicationsDelegate> m_delegate;
    std::shared_ptr<FullRoomView> m_view;
};

} // namespace game
