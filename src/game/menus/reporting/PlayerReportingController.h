#pragma once

#include "game/layout/Popup.h"
#include "game/mvc/RoomBaseController.h"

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

/// "reportSent": the report went out.
class SentReportPopup : public Popup {
public:
    static constexpr std::string_view CONTINUE = "continue";

    void initialize(std::shared_ptr<runtime::Container> container) override;
};

/// Reports the drawing on screen, in a match or on a challenge: a confirmation, then a small picture of it to the
/// game server, whose acknowledgement says that it was sent.
class PlayerReportingController : public RoomBaseController {
public:
    static constexpr int REPORT_WIDTH = 271;
    static constexpr int REPORT_HEIGHT = 181;
    static constexpr int JPEG_QUALITY = 80;

    void initialize(std::shared_ptr<vantorix::Room> room);
    void report(const std::shared_ptr<runtime::Surface>& drawing, bool closeRoomAfter = false);
    const std::shared_ptr<SendReportConfirmationPopup>& confirmation() const { return m_confirmation; }
    const std::shared_ptr<SentReportPopup>& sentPopup() const { return m_sent; }
    /// The picture that goes out, once a report is under way.
    const std::shared_ptr<runtime::Surface>& reportPicture() const { return m_reportPicture; }
    /// Also takes an open confirmation down, whose buttons would act on a room no longer bound.
    void destroy() override;

private:
    void onConfirmed();
    void onCancelled();
    void onAcknowledged();
    void closeRoom();

    std::shared_ptr<SendReportConfirmationPopup> m_confirmation;
    std::shared_ptr<SentReportPopup> m_sent;
    std::shared_ptr<runtime::Surface> m_reportPicture;
    bool m_closeRoomAfter = false;
};

} // namespace game
