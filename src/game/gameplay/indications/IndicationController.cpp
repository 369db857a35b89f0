/*
 * Holds what the notices have in common: the room, the asset bundle and the lookups for players
 * and the drawing area. Player lookups go through the delegate, the drawing area through Notices.
 */
#include "game/gameplay/indications/IndicationController.h"

#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/indications/Notices.h"

namespace game {

void IndicationController::initialize(std::shared_ptr<vantorix::Room> room,
                                      std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(asset);
    // Comes last, so that an override of addHandlers() finds the room bound and the asset in
    // place.
    addHandlers();
}

void IndicationController::destroy()
{
    m_contentAsset = nullptr;
    RoomBaseController::destroy();
}

runtime::Object* IndicationController::drawingArea() const
{
    return Notices::drawingArea();
}

std::string IndicationController::playerName(int playerId)
{
    // The delegate is held weakly and may be gone, in which case the answer is an empty string.
    auto* delegate = m_delegate.get();
    return delegate ? delegate->getPlayerNameById(*this, playerId) : "";
}

std::string IndicationController::playerImageURL(int playerId)
{
    auto* delegate = m_delegate.get();
    return delegate ? delegate->getPlayerImageURL(*this, playerId) : "";
}

} // namespace game
