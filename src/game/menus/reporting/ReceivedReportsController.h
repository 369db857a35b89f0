#pragma once

#include "game/menus/reporting/BewarePopup.h"
#include "game/menus/reporting/ReportProcessedPopup.h"
#include "game/mvc/RoomBaseController.h"

namespace runtime {
class Surface;
}

namespace game {

/// What the server says at login about reports: a ban, a warning for a drawing, or a report of the player's that was
/// dealt with.
class ReceivedReportsController : public RoomBaseController {
public:
    static constexpr int BANNED = 1;
    static constexpr int WARNED = 2;
    static constexpr int REPORT_PROCESSED = 4;

    void setReportingStatus(int status) { m_status = status; }
    bool isBanned() const { return (m_status & BANNED) != 0; }
    bool isWarned() const { return (m_status & WARNED) != 0; }
    bool haveReportingMessage() const { return (m_status & REPORT_PROCESSED) != 0; }

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom);
    /// Asks for the warning, or else for the processed report; at most one of them.
    void handleReportingStatus();
    void showWarningMessage();
    void showReportProcessedMessage(const std::string& type, const std::string& playerName);
    /// Needs no `initialize`: a banned player never gets that far.
    void showBannedMessage();
    const std::shared_ptr<BewarePopup>& warning() const { return m_warning; }
    const std::shared_ptr<ReportProcessedPopup>& reportProcessed() const { return m_reportProcessed; }
    const std::shared_ptr<Popup>& banNotice() const { return m_banned; }
    /// Shown popups stay.
    void destroy() override;

private:
    void onWarnData(const vantorix::MultiplayerMessage& reply);
    void onReportProcessedData(const vantorix::MultiplayerMessage& reply);

    int m_status = 0;
    std::shared_ptr<BewarePopup> m_warning;
    std::shared_ptr<ReportProcessedPopup> m_reportProcessed;
    std::shared_ptr<Popup> m_banned;
    /// Counts the warnings shown, so that a picture decoded after its popup closed is dropped.
    unsigned m_warningShown = 0;
};

} // namespace game
