#pragma once

#include "game/menus/reporting/SendReportConfirmationPopup.h"
#include "game/menus/reporting/SentReportPopup.h"
#include "game/mvc/RoomBaseController.h"

namespace runtime {
class Surface;
}

namespace game {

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
