#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Recommends the power-ups after a word that nobody guessed.
class PowerUpsAdvicePopup : public Popup {
public:
    static constexpr auto CLOSE = "close";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    bool waitsItsTurn() const override { return true; }
};

} // namespace game
