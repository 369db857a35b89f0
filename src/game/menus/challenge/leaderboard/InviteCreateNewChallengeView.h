#pragma once

#include "game/layout/Popup.h"

namespace game {

/// After a collected reward: an offer to draw a new challenge.
class InviteCreateNewChallengeView : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view NEW_CHALLENGE = "newchallenge";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
