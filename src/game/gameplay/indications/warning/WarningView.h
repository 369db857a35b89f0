#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Tells the room that a player was warned for what they drew or wrote.
class WarningView : public Popup {
public:
    static constexpr auto CONTINUEEVENT = "continueevent";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

    void setNamePlayer(const std::string& name);
};

} // namespace game
