#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Ends a match in which nobody scored.
class NobodyGuessedView : public Popup {
public:
    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
