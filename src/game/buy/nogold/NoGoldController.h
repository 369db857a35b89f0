#pragma once

#include "game/buy/BuyPopupController.h"

namespace game {

class NoGoldControllerDelegate;

/// The out-of-gold notice: a new shortfall shows a fresh one, and its button hands over to the add-gold offer.
class NoGoldController : public BuyPopupController {
public:
    NoGoldController(std::shared_ptr<vantorix::ContentAsset> uiBundle, NoGoldControllerDelegate& delegate);

protected:
    std::shared_ptr<Popup> createView() override;

private:
    NoGoldControllerDelegate& m_delegate;
};

} // namespace game
