#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The notice that the match is over, shown until the score board takes its place.
class MatchOverView : public Popup {
public:
    MatchOverView();

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
