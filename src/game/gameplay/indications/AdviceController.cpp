/*
 * Binds the controller to a room and holds a share of the asset bundle until destroy() releases
 * it.
 */
#include "game/gameplay/indications/AdviceController.h"

namespace game {

void AdviceController::initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(asset);
}

void AdviceController::destroy()
{
    m_contentAsset = nullptr;
    RoomBaseController::destroy();
}

} // namespace game
