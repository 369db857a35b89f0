#include "game/gameplay/indications/fullroom/FullRoomController.h"

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/fullroom/FullRoomView.h"

namespace game {

void FullRoomController::initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(asset);
    addMessageHandler("fullroom", this, &FullRoomController::onFullRoom);
}

void FullRoomController::destroy()
{
    m_delegate = nullptr;
    m_view = nullptr;
    RoomBaseController::destroy();
}

void FullRoomController::onFullRoom()
{
    auto* delegate = m_delegate.get();
    m_view = Notices::show<FullRoomView>(Notices::drawingArea(delegate), m_contentAsset.get(), "fullRoom", {});
    m_view->addListener(FullRoomView::GOHOME, this, &FullRoomController::onGoHome);
}

void FullRoomController::onGoHome()
{
    const auto view = std::exchange(m_view, nullptr);
    if (!view)
        return;
    view->removeListeners(this);
    PopupLayoutManager::instance()->removePopup(view);
    if (auto* delegate = m_delegate.get())
        delegate->leftToMainMenu(*this);
}

} // namespace game
