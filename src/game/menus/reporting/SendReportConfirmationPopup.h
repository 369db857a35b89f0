#pragma once

#include "game/layout/Popup.h"

namespace runtime {
class Surface;
}

namespace game {

/// "report_Player": the drawing about to be reported, and the buttons to report or not.
class SendReportConfirmationPopup : public Popup {
public:
    static constexpr std::string_view CLOSE_SEND_REPORT = "closesendreport";
    static constexpr std::string_view REPORT_SEND_REPORT = "reportsendreport";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// Stretched to the holder's size over white.
    void setBitmapData(const runtime::Surface& picture);
};

} // namespace game
