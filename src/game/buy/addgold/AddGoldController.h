#pragma once

#include "game/buy/BuyPopupController.h"

namespace game {

class BuyManager;

/// The add-gold offer: a new request shows a fresh one, and its buy button buys the chosen pack in the store.
class AddGoldController : public BuyPopupController {
public:
    AddGoldController(std::shared_ptr<vantorix::ContentAsset> uiBundle, BuyManager& buyManager);

protected:
    std::shared_ptr<Popup> createView() override;

private:
    BuyManager& m_buyManager;
};

} // namespace game
