/*
 * Carries a purchase through three answers that come later: the store takes the payment, the
 * backend client proves the receipt, and the service room confirms that the goods were applied.
 * One shared Purchase travels through all the steps with both callbacks, and a failure up to the
 * proof ends it through fail. Proved purchases wait in a queue, oldest first, until onApplied
 * settles them.
 */
#include "game/resources/pay/android/AndroidPayManager.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/Services/Resources/PIOIOS/ApplicationConfig.h"
#include "game/resources/pay/android/AndroidItem.h"
#include "game/resources/pay/android/StoreBilling.h"
#include "providers/backend/BackendClient.h"
#include "runtime/core/Callback.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/multiplayer/Room.h"

namespace game {

namespace {

AndroidPayManager::RoomSource& roomSource()
{
    // Created on first use and shared by all managers, so the source can be set before any manager
    // exists.
    static AndroidPayManager::RoomSource source;
    return source;
}

} // namespace

void AndroidPayManager::setServiceRoomSource(RoomSource source)
{
    roomSource() = std::move(source);
}

AndroidPayManager::AndroidPayManager()
{
    // The store may outlive a manager, so one that already runs is not started again.
    if (const auto& store = DeviceServices::current().store; store && !store->isRunning())
        store->start(ApplicationConfig::storePublicKey());
}

AndroidPayManager::~AndroidPayManager()
{
    // The handler points at this object and must go before it does; a room that has already gone
    // needs no cleaning up.
    if (const auto room = m_room.lock())
        room->removeMessageHandler(CHECK_PURCHASES, this, &AndroidPayManager::onApplied);
}

void AndroidPayManager::initialize(vantorix::IOCOwner& params)
{
    m_client = params.member("client").as<providers::BackendClient>();
}

std::shared_ptr<vantorix::Item> AndroidPayManager::createItem(const std::string& type, runtime::Record data)
{
    return std::make_shared<AndroidItem>(type, std::move(data));
}

void AndroidPayManager::buy(const std::shared_ptr<vantorix::Item>& item, vantorix::DoneCallback onOk,
                            vantorix::DoneCallback onErr)
{
    const auto& store = DeviceServices::current().store;
    const auto* goods = dynamic_cast<const AndroidItem*>(item.get());
    // An item of another class has no product id, so it too ends here without a callback; items
    // from createItem pass.
    if (!store || !goods)
        return;
    auto purchase = std::make_shared<Purchase>(Purchase{std::move(onOk), std::move(onErr)});
    const auto bundleId = vantorix::services().applicationData()["bundleId"].toText();
    store->purchase(goods->productId(bundleId),
                    {.onSucceeded = runtime::bound(this,
                                                   [this, purchase](const std::vector<StoreBilling::Purchase>& paid) {
                                                       // A notice proves only its first purchase.
                                                       if (paid.empty())
                                                           return fail(purchase);
                                                       onPaid(purchase, paid[0].receipt, paid[0].signature);
                                                   }),
                     .onFailed = runtime::bound(this, [purchase](const std::string&) { fail(purchase); })});
}

void AndroidPayManager::onPaid(const std::shared_ptr<Purchase>& purchase, const std::string& receipt,
                               const std::string& signature)
{
    if (!m_client)
        return fail(purchase);
    // The receipt is already JSON and goes in as it stands: {"a":1} becomes {"orders":[{"a":1}]}.
    // Escaping or reformatting it would break the signature, which covers exactly that text.
    m_client->useBuyInfo(PROVIDER,
                         {{"inapp_signed_data", R"({"orders":[)" + receipt + "]}"}, {"inapp_signature", signature}},
                         runtime::bound(this, [this, purchase] { onProved(purchase); }),
                         runtime::bound(this, [purchase](const std::string&) { fail(purchase); }));
}

void AndroidPayManager::onProved(const std::shared_ptr<Purchase>& purchase)
{
    // Every proved purchase is paid for, so the server must apply it whether or not anybody still waits to hear.
    const auto room = roomSource() ? roomSource()() : nullptr;
    if (!room)
        return;
    // The handler is added only when the room has changed, so repeated purchases in one room do
    // not register it again.
    if (m_room.lock() != room) {
        m_room = room;
        room->addMessageHandler(CHECK_PURCHASES, this, &AndroidPayManager::onApplied);
    }
    // Queued before the request is sent, so that the reply finds the purchase waiting.
    m_applying.push_back({purchase, room});
    room->send(CHECK_PURCHASES);
}

void AndroidPayManager::onApplied()
{
    // The server applies every purchase that the vault holds, so a reply also answers for those whose room was lost
    // before its own reply came; it ends with the purchase that this room asked about.
    while (!m_applying.empty()) {
        // Copied and removed before the callback runs, because the callback may start another
        // purchase or otherwise change the queue.
        const auto [purchase, room] = m_applying.front();
        m_applying.pop_front();
        // Neither pointer ordering before the other means that both share one owner, a test that
        // still works once a room is gone. With A queued for a lost room and B and C for the
        // present one, a reply settles A and B and leaves C for the next.
        const bool askedHere = !room.owner_before(m_room) && !m_room.owner_before(room);
        purchase->onErr = nullptr;
        runtime::callOnce(purchase->onOk);
        if (askedHere)
            break;
    }
}

void AndroidPayManager::fail(const std::shared_ptr<Purchase>& purchase)
{
    // The success callback is let go first, so a failed purchase can no longer report success.
    purchase->onOk = nullptr;
    runtime::callOnce(purchase->onErr);
}

} // namespace game
