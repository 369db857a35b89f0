#include "game/gameplay/indications/warning/WarningController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/warning/WarningView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void WarningController::initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(asset);
    addMessageHandler(M::WARN, this, &WarningController::onWarn);
    addMessageHandler(M::TURN, this, &WarningController::close);
    addMessageHandler(M::DRAW, this, &WarningController::close);
    addMessageHandler(M::WIN, this, &WarningController::close);
}

void WarningController::destroy()
{
    m_delegate = nullptr;
    m_view = nullptr;
    RoomBaseController::destroy();
}

void WarningController::onWarn(const vantorix::MultiplayerMessage& message)
{
    auto* delegate = m_delegate.get();
    m_view = Notices::show<WarningView>(Notices::drawingArea(delegate), m_contentAsset.get(), "warningReceived",
                                        {.isModal = true});
    m_view->addListener(WarningView::CONTINUEEVENT, this, &WarningController::close);
    m_view->setNamePlayer(delegate ? delegate->getPlayerNameById(*this, M::getInt(message, P::ID)) : "");
}

void WarningController::close()
{
    Notices::remove(m_view);
}

} // namespace game
