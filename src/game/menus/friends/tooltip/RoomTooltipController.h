#pragma once

#include "game/mvc/RoomBaseController.h"
#include "game/mvc/View.h"
#include "runtime/core/Timer.h"

namespace vantorix {
class UIContainer;
}

namespace game {

class Friend;
class RoomTooltipController;

/// What the owner of the room tooltip supplies.
class RoomToolTipDelegate {
public:
    virtual ~RoomToolTipDelegate() = default;

    /// The point, in layer space, above which the tooltip stands; none when the friend's row is out of view.
    virtual std::optional<runtime::Point> toolTipPositionForFriend(RoomTooltipController& tooltip,
                                                                   const Friend& friendRecord) = 0;
    virtual void joinRoomButtonPressed(RoomTooltipController& tooltip) = 0;
};

/// The tooltip ("joinTooltip"): the room a friend plays in and the way into the friend's match.
class RoomToolTipView : public View {
public:
    static constexpr std::string_view JOIN_ROOM = "joinRoom";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void show(const std::string& name, const std::string& description, runtime::Point position);
    void hide();
};

/// Asks the service room which match an online friend plays in, and offers that match above the friend's row.
class RoomTooltipController : public RoomBaseController {
public:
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

    std::shared_ptr<vantorix::UIContainer> m_container;
    std::shared_ptr<RoomToolTipView> m_tooltip;
    std::shared_ptr<Friend> m_friend;
    RoomToolTipDelegate* m_delegate = nullptr;
    std::string m_selectedRoomId;
    std::string m_selectedGameRoomId;
    runtime::Timer m_idle;
};

} // namespace game
