#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Asks whether to leave the challenge, and offers to report the drawing instead.
class ChallengeQuitConfirmPopup : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view CONTINUE = "continue";
    static constexpr std::string_view REPORT = "report";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
