#pragma once

#include "vantorix/pay/PayManager.h"

#include <deque>

namespace providers {
class BackendClient;
}

namespace vantorix {
class MultiplayerMessage;
class Room;
} // namespace vantorix

namespace game {

/// Sells goods through the device's store: the store's receipt is proved to the server's vault, then the lobby's
/// service room applies the purchase.
///
/// Each purchase keeps its own callbacks until it ends, so purchases that overlap never answer for each other.
class AndroidPayManager : public vantorix::PayManager {
public:
    static constexpr auto PROVIDER = "googleplayv2";
    static constexpr auto CHECK_PURCHASES = "checkAndroidPurchases";

    using RoomSource = std::function<std::shared_ptr<vantorix::Room>()>;

    /// Where the confirmations are asked for: the lobby's service room, once it is joined.
    static void setServiceRoomSource(RoomSource source);

    AndroidPayManager();
    ~AndroidPayManager() override;

    void initialize(vantorix::IOCOwner& params) override;
    /// Without a store on the device neither callback ever runs.
    void buy(const std::shared_ptr<vantorix::Item>& item, vantorix::DoneCallback onOk,
             vantorix::DoneCallback onErr) override;
    std::shared_ptr<vantorix::Item> createItem(const std::string& type, runtime::Record data) override;

private:
    struct Purchase {
        vantorix::DoneCallback onOk;
        vantorix::DoneCallback onErr;
    };

    void onPaid(const std::shared_ptr<Purchase>& purchase, const std::string& receipt, const std::string& signature);
    void onProved(const std::shared_ptr<Purchase>& purchase);
    void onApplied();
    static void fail(const std::shared_ptr<Purchase>& purchase);

    std::shared_ptr<providers::BackendClient> m_client;
    /// A proved purchase and the room that was asked to apply it.
    struct Applying {
        std::shared_ptr<Purchase> purchase;
        std::weak_ptr<vantorix::Room> room;
    };
    /// Proved purchases, oldest first, each waiting for the server to say it has applied one.
    std::deque<Applying> m_applying;
    std::weak_ptr<vantorix::Room> m_room;
};

} // namespace game
