#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The shell of the challenge's drawing screen: the canvas and the tool bar are built on its container.
class DrawChallengeView : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
