#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Says that the room is full, and leads back to the lobby.
class FullRoomView : public Popup {
public:
    static constexpr auto GOHOME = "gohome";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
