#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class WaitingRoundView;

/// Offers a player who came into a running match to join its round now or to wait for the next match.
class WaitingRoundController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

private:
    void onRoundInfo(const vantorix::MultiplayerMessage& message);
    void onJoin();
    void onWait();
    void hideAll();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<WaitingRoundView> m_waitingRoundView;
    std::shared_ptr<WaitingRoundView> m_waitingRoundSmallView;
    std::int32_t m_roundsLeft = 0;
    runtime::Weak<IndicationsDelegate> m_delegate;
};

} // namespace game
