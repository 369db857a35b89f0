/*
 * Declares the controller behind the room tooltip: its owner sets a delegate, calls
 * loadRoomForFriend, and can read the selected ids once joinRoomButtonPressed reaches the
 * delegate.
 */
#pragma once

#include "game/menus/friends/tooltip/RoomToolTipDelegate.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

namespace vantorix {
class UIContainer;
}

namespace game {

class Friend;
class RoomToolTipView;

/// Asks the service room which match an online friend plays in, and offers that match above the friend's row.
class RoomTooltipController : public RoomBaseController {
public:
    // Three seconds from showing to hiding, unless the pointer rolls onto the tooltip first.
    static constexpr runtime::Milliseconds IDLE_TIME = 3000;

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom);
    void loadRoomForFriend(const std::shared_ptr<Friend>& friendRecord);
    void hide();
    RoomToolTipDelegate* delegate() const { return m_delegate; }
    void setDelegate(RoomToolTipDelegate* delegate) { m_delegate = delegate; }
    const std::string& selectedRoomId() const { return m_selectedRoomId; }
    const std::string& selectedGameRoomId() const { return m_selectedGameRoomId; }
    bool shown() const;
    const std::shared_ptr<RoomToolTipView>& tooltip() const { return m_tooltip; }
    void destroy() override;

private:
    void onFriendRoomId(const vantorix::MultiplayerMessage& reply);
    void listenToPointer(bool listen);
    void onRollOver();

    std::shared_ptr<vantorix::UIContainer> m_container;
    std::shared_ptr<RoomToolTipView> m_tooltip;
    // The friend last asked about; while it is null, replies are dropped.
    std::shared_ptr<Friend> m_friend;
    // Not owned: whoever sets it must reset it before the delegate dies.
    RoomToolTipDelegate* m_delegate = nullptr;
    // Both ids are set when a tooltip is shown and outlast hide.
    std::string m_selectedRoomId;
    std::string m_selectedGameRoomId;
    runtime::Timer m_idle;
};

} // namespace game
