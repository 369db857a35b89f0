#pragma once

#include "game/layout/Popup.h"

#include <string>

namespace game {

/// "PlayerWarnerd" or "playerBanned": what came of a report the player made.
class ReportProcessedPopup : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setPlayerName(const std::string& name);
};

} // namespace game
