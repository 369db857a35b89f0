#include "game/buy/addgold/AddGoldController.h"

#include "game/buy/BuyManager.h"
#include "game/buy/addgold/AddGoldView.h"
#include "game/layout/PopupLayoutManager.h"

namespace game {

AddGoldController::AddGoldController(std::shared_ptr<vantorix::ContentAsset> uiBundle, BuyManager& buyManager)
    : BuyPopupController({"moreGold", std::string(PopupLayoutManager::POPUP_LAYER_6), true, true}, std::move(uiBundle)),
      m_buyManager(buyManager)
{
}

std::shared_ptr<Popup> AddGoldController::createView()
{
    auto view = std::make_shared<AddGoldView>();
    // The offer stays open while the store is asked; the purchase's end closes whichever offer is open then.
    view->addListener(AddGoldView::ON_BUY, this,
                      [this, &offer = *view] { m_buyManager.buyGold(offer.selectedAmount()); });
    view->addListener(AddGoldView::ON_CLOSE, this, &AddGoldController::close);
    return view;
}

} // namespace game
