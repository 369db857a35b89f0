/*
 * Answers the "fullroom" message with a popup and, once its button is pressed, takes the popup
 * down and tells the delegate that the player left for the main menu.
 */
#include "game/gameplay/indications/fullroom/FullRoomController.h"

#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/fullroom/FullRoomView.h"

namespace game {

void FullRoomController::addHandlers()
{
    addMessageHandler("fullroom", this, &FullRoomController::onFullRoom);
}

void FullRoomController::destroy()
{
    setDelegate(nullptr);
    m_view = nullptr;
    IndicationController::destroy();
}

void FullRoomController::onFullRoom()
{
    m_view = Notices::show<FullRoomView>(drawingArea(), contentAsset(), "fullRoom", {});
    m_view->addListener(FullRoomView::GOHOME, this, &FullRoomController::onGoHome);
}

void FullRoomController::onGoHome()
{
    // Emptying the field first makes a repeated press find null and return, so the delegate is
    // told once per popup.
    const auto view = std::exchange(m_view, nullptr);
    if (!view)
        return;
    view->removeListeners(this);
    PopupLayoutManager::instance()->removePopup(view);
    if (auto* delegate = this->delegate())
        delegate->leftToMainMenu(*this);
}

} // namespace game
