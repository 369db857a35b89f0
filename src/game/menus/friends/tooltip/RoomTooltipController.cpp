/*
 * Follows one friend at a time from question to tooltip. loadRoomForFriend remembers the friend
 * and asks the service room; onFriendRoomId checks that the answer still concerns that friend,
 * stores both room ids and shows the tooltip. The idle timer, the pointer leaving or an answer
 * without a usable match hides it. hide and destroy clear m_friend, so replies that come later are
 * dropped.
 */
#include "game/menus/friends/tooltip/RoomTooltipController.h"

#include "game/AssetManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/friends/tooltip/RoomToolTipView.h"
#include "game/menus/logic/players/Friend.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

/// The tooltip's lower tenth lies over the row it points at.
constexpr double OVERLAP = 0.9;

} // namespace

void RoomTooltipController::initialize(std::shared_ptr<vantorix::Room> serviceRoom)
{
    initRoom(std::move(serviceRoom));
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::UI_ASSETS) : nullptr;
    // Leaves m_tooltip null, which is why the later methods test it.
    if (!ui || !bundle)
        return;
    m_container = ui->factory()->createUIContainer(bundle.get(), "joinTooltip");
    ui->layerManager()->addComponent(vantorix::UILayers::LAYER_OVERLAY, m_container.get());
    addMessageHandler("friendRoomId", this, &RoomTooltipController::onFriendRoomId);
    m_tooltip = std::make_shared<RoomToolTipView>();
    setView(m_tooltip);
    m_tooltip->addListener(RoomToolTipView::JOIN_ROOM, this, [this] {
        if (m_delegate)
            m_delegate->joinRoomButtonPressed(*this);
    });
    m_tooltip->View::initialize(m_container);
}

void RoomTooltipController::loadRoomForFriend(const std::shared_ptr<Friend>& friendRecord)
{
    if (!friendRecord)
        return;
    if (!friendRecord->isOnline()) {
        // With no friend remembered, a reply still under way is ignored.
        m_friend = nullptr;
        return;
    }
    // A friend is asked about once; only after hide has cleared m_friend does the same one send
    // again.
    if (m_friend == friendRecord)
        return;
    m_friend = friendRecord;
    send("getRoomForPlayer", friendRecord->id());
}

void RoomTooltipController::onFriendRoomId(const vantorix::MultiplayerMessage& reply)
{
    // After asking for A and then B, the reply for A fails the id test and leaves the tooltip as
    // it is.
    if (!m_friend || reply.length() < 1 || reply.getString(0) != m_friend->id())
        return;
    // A full answer has three parts: the friend's id, the game room id and the service room id.
    // Another length for this friend means there is no match to offer.
    if (reply.length() != 3 || !m_tooltip || !m_delegate)
        return hide();
    auto* lobby = MenusManager::instance();
    const auto room = lobby ? lobby->roomsManager()->getRoomById(reply.getString(1)) : nullptr;
    // A row scrolled out of view before the answer has nothing to point at.
    const auto anchor = m_delegate->toolTipPositionForFriend(*this, *m_friend);
    if (!room || !anchor)
        return hide();
    m_selectedGameRoomId = reply.getString(1);
    m_selectedRoomId = reply.getString(2);
    listenToPointer(true);
    // With the anchor at (500, 300) and a tooltip 200 by 100, the corner lands at (500 - 100, 300
    // - 90) = (400, 210): centred, its lowest 10 over the row.
    m_tooltip->show(room->name(), room->description(),
                    {anchor->x - m_tooltip->width() / 2, anchor->y - m_tooltip->height() * OVERLAP});
    m_idle.once(IDLE_TIME, this, &RoomTooltipController::hide);
}

void RoomTooltipController::listenToPointer(bool listen)
{
    if (!m_tooltip)
        return;
    // Removing first leaves one listener of each kind, however often this is called with true.
    m_tooltip->removeListener(runtime::PointerEvent::ROLL_OUT, this, &RoomTooltipController::hide);
    m_tooltip->removeListener(runtime::PointerEvent::ROLL_OVER, this, &RoomTooltipController::onRollOver);
    if (!listen)
        return;
    m_tooltip->addListener(runtime::PointerEvent::ROLL_OUT, this, &RoomTooltipController::hide);
    m_tooltip->addListener(runtime::PointerEvent::ROLL_OVER, this, &RoomTooltipController::onRollOver);
}

void RoomTooltipController::onRollOver()
{
    // With the countdown stopped, the tooltip stays until the pointer rolls off it.
    m_idle.stop();
}

bool RoomTooltipController::shown() const
{
    return m_tooltip && m_tooltip->visible();
}

void RoomTooltipController::hide()
{
    m_idle.stop();
    listenToPointer(false);
    m_friend = nullptr;
    if (m_tooltip)
        m_tooltip->hide();
}

void RoomTooltipController::destroy()
{
    m_idle.stop();
    listenToPointer(false);
    m_friend = nullptr;
    // The layer was given a plain pointer, so the container leaves it before being released.
    if (m_container)
        if (const auto ui = vantorix::services().getUIManager(); ui && ui->layerManager())
            ui->layerManager()->removeComponent(vantorix::UILayers::LAYER_OVERLAY, m_container.get());
    m_container = nullptr;
    m_tooltip = nullptr;
    RoomBaseController::destroy();
}

} // namespace game
