/*
 * Connects the rooms carousel with the lobby's catalogue: the view asks here for the number of
 * rooms and for each room, and its presses come back as positions that are turned into rooms or
 * purchases. setView should come before init, which fetches the catalogue, installs the handlers
 * and draws the carousel. Without a catalogue the view is told of zero rooms.
 */
#include "game/menus/RoomsController.h"

#include "game/menus/MenusManager.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/view/RoomsGameSetView.h"

namespace game {

void RoomsController::setView(std::shared_ptr<RoomsGameSetView> view)
{
    // The old view must not go on asking this controller for rooms.
    if (m_view)
        m_view->setDataProvider(nullptr);
    m_view = std::move(view);
    if (m_view)
        m_view->setDataProvider(this);
}

void RoomsController::init()
{
    const auto* lobby = MenusManager::instance();
    m_catalogue = lobby ? lobby->roomsManager() : nullptr;
    if (!m_view || !m_catalogue)
        return;
    m_view->setDataProvider(this);
    m_view->setOnPlayHandler(runtime::bound(this, [this](int position) {
        if (m_onPlayHandler && position < getNumberOfRooms(*m_view))
            m_onPlayHandler(m_catalogue->rooms()[static_cast<std::size_t>(position)]);
    }));
    m_view->setOnBuyRoomHandler(runtime::bound(this, [this](int position) { m_catalogue->buyRoom(position); }));
    m_view->setOnBackMainMenuHandler(runtime::bound(this, [this] {
        if (m_onBackMainMenuHandler)
            m_onBackMainMenuHandler();
    }));
    // The loop runs to the end, so the last match wins: with rooms 0 and 2 available out of four,
    // the carousel opens at 2.
    int initial = 0;
    const auto& rooms = m_catalogue->rooms();
    for (std::size_t at = 0; at < rooms.size(); ++at)
        if (rooms[at]->available())
            initial = static_cast<int>(at);
    m_view->update(initial);
}

void RoomsController::onRoomPurchased(int position)
{
    // A position outside the catalogue is ignored.
    if (m_view && m_catalogue && position >= 0 && position < getNumberOfRooms(*m_view))
        m_view->onRoomPurchased(*m_catalogue->rooms()[static_cast<std::size_t>(position)]);
}

int RoomsController::getNumberOfRooms(RoomsGameSetView& /*view*/)
{
    return m_catalogue ? static_cast<int>(m_catalogue->rooms().size()) : 0;
}

std::shared_ptr<GameRoom> RoomsController::getRoomDataForIndex(RoomsGameSetView& /*view*/, int index)
{
    if (!m_catalogue || index < 0 || index >= static_cast<int>(m_catalogue->rooms().size()))
        return nullptr;
    return m_catalogue->rooms()[static_cast<std::size_t>(index)];
}

void RoomsController::updateAchievementData()
{
    if (m_view)
        m_view->updateAchievementData();
}

void RoomsController::destroy()
{
    // Detaches the carousel before the base class is torn down.
    setView(nullptr);
    Controller::destroy();
}

} // namespace game
