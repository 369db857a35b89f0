#pragma once

#include <memory>

namespace game {

class GameRoom;
class RoomsGameSetView;

/// Gives the rooms carousel its rooms, by place in the catalogue.
class RoomsGameSetViewDataProvider {
public:
    virtual ~RoomsGameSetViewDataProvider() = default;
    virtual int getNumberOfRooms(RoomsGameSetView& view) = 0;
    virtual std::shared_ptr<GameRoom> getRoomDataForIndex(RoomsGameSetView& view, int index) = 0;
};

} // namespace game
