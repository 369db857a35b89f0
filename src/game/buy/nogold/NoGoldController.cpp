/*
 * Builds the out-of-gold notice and routes its two buttons. Closing just drops the notice, while
 * the add-gold button hands over to the delegate, which must outlive this controller because it is
 * held by reference.
 */
#include "game/buy/nogold/NoGoldController.h"

#include "game/buy/NoGoldControllerDelegate.h"
#include "game/buy/nogold/NoGoldView.h"
#include "game/layout/PopupLayoutManager.h"

namespace game {

NoGoldController::NoGoldController(std::shared_ptr<vantorix::ContentAsset> uiBundle, NoGoldControllerDelegate& delegate)
    : BuyPopupController({"outofGold", std::string(PopupLayoutManager::POPUP_LAYER_7), true, true},
                         std::move(uiBundle)),
      m_delegate(delegate)
{
}

std::shared_ptr<Popup> NoGoldController::createView()
{
    auto view = std::make_shared<NoGoldView>();
    view->addListener(NoGoldView::ADD_GOLD, this, [this] {
        // The notice is closed before the add-gold offer is requested, so the one makes way for
        // the other.
        close();
        m_delegate.openAddGoldPopup();
    });
    view->addListener(NoGoldView::CLOSE, this, &NoGoldController::close);
    return view;
}

} // namespace game
