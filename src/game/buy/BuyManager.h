#pragma once

#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class BuyPopupController;
class PackOfferView;

/// The one way into gold and ticket purchases: the out-of-gold and out-of-tickets notices, the two offers of packs,
/// and the purchases in the device's store.
class BuyManager : public RoomBaseController {
public:
    BuyManager();
    ~BuyManager() override;

    void setContentAssets(std::shared_ptr<vantorix::ContentAsset> uiBundle,
                          std::shared_ptr<vantorix::ContentAsset> inGameBundle);
    /// Hears the service room's shortfalls and balances until `destroy`.
    void initialize(std::shared_ptr<vantorix::Room> serviceRoom);
    void destroy() override;

    void buyGold(int amount);
    void addGoldHandler() { openAddGoldPopup(); }
    void openAddGoldPopup();
    void addTicketsHandler();
    void outOfGoldHandler();
    void openOutOfTicketsPopup();

    const std::shared_ptr<BuyPopupController>& noGold() const { return m_noGold; }
    const std::shared_ptr<BuyPopupController>& addGold() const { return m_addGold; }
    const std::shared_ptr<BuyPopupController>& outOfTickets() const { return m_outOfTickets; }
    const std::shared_ptr<BuyPopupController>& addTickets() const { return m_addTickets; }

private:
    void buyTickets(int combo, int amount);
    void onUserData(const vantorix::MultiplayerMessage& message);

    std::shared_ptr<vantorix::ContentAsset> m_uiBundle;
    std::shared_ptr<vantorix::ContentAsset> m_inGameBundle;
    std::shared_ptr<BuyPopupController> m_noGold;
    std::shared_ptr<BuyPopupController> m_addGold;
    std::shared_ptr<BuyPopupController> m_outOfTickets;
    std::shared_ptr<BuyPopupController> m_addTickets;
};

} // namespace game
