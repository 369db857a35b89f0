/*
 * Turns the server's reply into a popup and follows it to its end. The popup reports that its
 * animation is over; the controller then asks the room for fresh counts, drops the popup and tells
 * its own listeners.
 */
#include "game/menus/dailytickets/DailyTicketsController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/dailytickets/DailyTicketsView.h"

namespace game {

void DailyTicketsController::initialize(std::shared_ptr<vantorix::Room> serviceRoom)
{
    initRoom(std::move(serviceRoom));
}

void DailyTicketsController::openDailyTicketPopup(const vantorix::MultiplayerMessage& reply)
{
    const int tickets = reply.getInt(0);
    const int coins = reply.getInt(2);
    if (m_popup)
        return;
    m_popup = challenges::showPopup<DailyTicketsView>(AssetManager::TICKETS, "addMoreTickets",
                                                      PopupLayoutManager::POPUP_LAYER_6);
    // Without the art or the popup manager nothing is held, so a later reply can try again.
    if (!m_popup)
        return;
    m_popup->setData(tickets, coins);
    m_popup->addListener(DailyTicketsView::ANIMATION_END, this, [this] {
        send("getplayertickets");
        send("getUserData");
        // Closed before `CLOSED` goes out, so a listener already finds no popup here.
        close();
        dispatch(CLOSED);
    });
}

bool DailyTicketsController::shown() const
{
    return m_popup && m_popup->isOnLayer();
}

void DailyTicketsController::close()
{
    PopupLayoutManager::close(m_popup, this);
}

void DailyTicketsController::destroy()
{
    // The popup goes before the base class shuts down the room side.
    close();
    RoomBaseController::destroy();
}

} // namespace game
