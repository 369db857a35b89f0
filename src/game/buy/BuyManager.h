#pragma once

#include "game/buy/NoGoldControllerDelegate.h"
#include "runtime/core/Object.h"

namespace vantorix {
class ContentAsset;
class MultiplayerMessage;
class Room;
} // namespace vantorix

namespace game {

class AddGoldController;
class AddTicketsController;
class NoGoldController;
class OutOfTicketsController;

/// The one way into gold and ticket purchases: the out-of-gold and out-of-tickets notices, the two offers of packs,
/// and the purchases in the device's store.
class BuyManager : public runtime::Object, public NoGoldControllerDelegate {
public:
    BuyManager();
    ~BuyManager() override;

    void setContentAssets(std::shared_ptr<vantorix::ContentAsset> uiBundle,
                          std::shared_ptr<vantorix::ContentAsset> inGameBundle);
    /// Makes the four popups' controllers anew and hears the service room's shortfalls and balances until `destroy`.
    void initialize(std::shared_ptr<vantorix::Room> serviceRoom);
    /// Takes its handlers off the service room and destroys the four controllers; `initialize` may follow.
    void destroy();

    void buyGold(int amount);
    void addGoldHandler() { openAddGoldPopup(); }
    void openAddGoldPopup() override;
    void addTicketsHandler();
    void outOfGoldHandler();
    void openOutOfTicketsPopup();

    const std::shared_ptr<NoGoldController>& noGold() const { return m_noGold; }
    const std::shared_ptr<AddGoldController>& addGold() const { return m_addGold; }
    const std::shared_ptr<OutOfTicketsController>& outOfTickets() const { return m_outOfTickets; }
    const std::shared_ptr<AddTicketsController>& addTickets() const { return m_addTickets; }

private:
    void buyTickets();
    void onUserData(const vantorix::MultiplayerMessage& message);
    void closeAddGold();
    void onNoMoney();
    void onNoEnoughTickets();
    void send(std::string_view type) const;

    std::shared_ptr<vantorix::Room> m_serviceRoom;
    std::shared_ptr<vantorix::ContentAsset> m_uiBundle;
    std::shared_ptr<vantorix::ContentAsset> m_inGameBundle;
    std::shared_ptr<NoGoldController> m_noGold;
    std::shared_ptr<AddGoldController> m_addGold;
    std::shared_ptr<OutOfTicketsController> m_outOfTickets;
    std::shared_ptr<AddTicketsController> m_addTickets;
};

} // namespace game
