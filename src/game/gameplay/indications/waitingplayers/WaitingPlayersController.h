#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class WaitingPlayersView;

/// Tells the room how many more players the match needs before it can start.
class WaitingPlayersController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

private:
    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onNoPlayers(const vantorix::MultiplayerMessage& message);
    void onJoin(const vantorix::MultiplayerMessage& message);
    void onRoundComing();
    void onInvite();
    void show(double count);

    std::shared_ptr<WaitingPlayersView> m_view;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<IndicationsDelegate> m_delegate;
    bool m_shown = false;
};

} // namespace game
