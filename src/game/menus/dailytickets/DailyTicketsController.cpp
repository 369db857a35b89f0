#include "game/menus/dailytickets/DailyTicketsController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/dailytickets/DailyTicketsView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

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
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::TICKETS) : nullptr;
    if (!popups || !ui || !bundle)
        return;
    m_popup = popups->createPopup<DailyTicketsView>(
        nullptr, ui->factory()->createUIContainer(bundle.get(), "addMoreTickets"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, true, false, PopupLayoutManager::POPUP_LAYER_6);
    m_popup->setData(tickets, coins);
    m_popup->addListener(DailyTicketsView::ANIMATION_END, this, [this] {
        send("getplayertickets");
        send("getUserData");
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
    close();
    RoomBaseController::destroy();
}

} // namespace game
