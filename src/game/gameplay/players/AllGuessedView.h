#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Everybody has guessed the word.
class AllGuessedView : public Popup {
public:
    static constexpr double SHOWN_SECONDS = 2;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
