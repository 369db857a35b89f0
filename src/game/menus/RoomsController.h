#pragma once

#include "game/menus/view/RoomsGameSetViewDataProvider.h"
#include "game/mvc/Controller.h"

#include <functional>

namespace game {

class RoomsManager;

/// Feeds the rooms carousel from the lobby's catalogue and turns its presses into play, buy and back.
class RoomsController : public Controller, public RoomsGameSetViewDataProvider {
public:
    void setRoomsView(std::shared_ptr<RoomsGameSetView> view);
    const std::shared_ptr<RoomsGameSetView>& roomsView() const { return m_roomsView; }
    void setOnPlayHandler(std::function<void(const std::shared_ptr<GameRoom>&)> handler)
    {
        m_onPlayHandler = std::move(handler);
    }
    void setOnBackMainMenuHandler(std::function<void()> handler) { m_onBackMainMenuHandler = std::move(handler); }
    /// Shows the last playable room, or the first when none is.
    void init(std::shared_ptr<RoomsManager> catalogue);
    void onRoomPurchased(int position);
    /// After a won achievement was marked in the catalogue.
    void updateAchievementData();

    int getNumberOfRooms(RoomsGameSetView& view) override;
    std::shared_ptr<GameRoom> getRoomDataForIndex(RoomsGameSetView& view, int index) override;

    void destroy() override;

private:
    std::shared_ptr<RoomsManager> m_catalogue;
    std::shared_ptr<RoomsGameSetView> m_roomsView;
    std::function<void(const std::shared_ptr<GameRoom>&)> m_onPlayHandler;
    std::function<void()> m_onBackMainMenuHandler;
};

} // namespace game
