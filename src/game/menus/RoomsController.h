#pragma once

#include "game/menus/view/RoomsGameSetViewDataProvider.h"
#include "game/mvc/Controller.h"

#include <functional>

namespace game {

class RoomsManager;

/// Feeds the rooms carousel from the lobby's catalogue and turns its presses into play, buy and back.
class RoomsController : public Controller, public RoomsGameSetViewDataProvider {
public:
    /// Feeds this carousel from now on, and no longer the one before.
    void setView(std::shared_ptr<RoomsGameSetView> view);
    const std::shared_ptr<RoomsGameSetView>& view() const { return m_view; }
    void setOnPlayHandler(std::function<void(const std::shared_ptr<GameRoom>&)> handler)
    {
        m_onPlayHandler = std::move(handler);
    }
    void setOnBackMainMenuHandler(std::function<void()> handler) { m_onBackMainMenuHandler = std::move(handler); }
    /// Takes the lobby's catalogue and shows its last playable room, or the first when none is.
    void init();
    void onRoomPurchased(int position);
    /// After a won achievement was marked in the catalogue.
    void updateAchievementData();

    int getNumberOfRooms(RoomsGameSetView& view) override;
    std::shared_ptr<GameRoom> getRoomDataForIndex(RoomsGameSetView& view, int index) override;

    void destroy() override;

private:
    std::shared_ptr<RoomsManager> m_catalogue;
    std::shared_ptr<RoomsGameSetView> m_view;
    std::function<void(const std::shared_ptr<GameRoom>&)> m_onPlayHandler;
    std::function<void()> m_onBackMainMenuHandler;
};

} // namespace game
