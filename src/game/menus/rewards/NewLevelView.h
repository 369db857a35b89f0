#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The level reached, for a level-up that brought neither gold nor a room.
class NewLevelView : public Popup {
public:
    /// Continue or close was clicked.
    static constexpr std::string_view CONTINUE = "continue";
    static constexpr std::string_view SHARE = "share";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setLevel(int level);
};

} // namespace game
