#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The notice that the player's gold does not cover what was asked, with a way to the add-gold offer.
class NoGoldView : public Popup {
public:
    static constexpr std::string_view ADD_GOLD = "addgold";
    static constexpr std::string_view CLOSE = "close";

    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
