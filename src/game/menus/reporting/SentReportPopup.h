#pragma once

#include "game/layout/Popup.h"

namespace game {

/// "reportSent": the report went out.
class SentReportPopup : public Popup {
public:
    static constexpr std::string_view CONTINUE = "continue";

    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
