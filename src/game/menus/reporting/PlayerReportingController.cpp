/*
 * Takes a drawing through confirmation, sending and acknowledgement over one room. report() makes
 * the picture to send and opens the confirmation; its report button leads to onConfirmed(), which
 * sends the JPEG, and the "playerReport" reply leads to onAcknowledged(). The wish to leave the
 * room afterwards travels in m_closeRoomAfter and is met by a cancel or by the acknowledgement.
 */
#include "game/menus/reporting/PlayerReportingController.h"

#include "game/AssetManager.h"
#include "game/menus/challenge/util/ChallengePicture.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "runtime/core/Value.h"
#include "runtime/paint/Surface.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void PlayerReportingController::initialize(std::shared_ptr<vantorix::Room> room)
{
    initRoom(std::move(room));
    addMessageHandler("playerReport", this, &PlayerReportingController::onAcknowledged);
}

void PlayerReportingController::report(const std::shared_ptr<runtime::Surface>& drawing, bool closeRoomAfter)
{
    // Set before the popup opens, as both ways out of it, cancel and acknowledgement, read the
    // flag later.
    m_closeRoomAfter = closeRoomAfter;
    // Stretched, not fitted: the server keeps pictures of one size.
    m_reportPicture = challenges::stretchedOntoWhite(drawing.get(), REPORT_WIDTH, REPORT_HEIGHT);
    PopupLayoutManager::close(m_confirmation, this);
    m_confirmation = challenges::showPopup<SendReportConfirmationPopup>(AssetManager::IN_GAME_ASSETS, "report_Player",
                                                                        PopupLayoutManager::POPUP_LAYER_6);
    // Without a confirmation nothing is sent, since sending starts from its report button.
    if (!m_confirmation)
        return;
    if (drawing)
        m_confirmation->setBitmapData(*drawing);
    m_confirmation->addListener(SendReportConfirmationPopup::REPORT_SEND_REPORT, this,
                                &PlayerReportingController::onConfirmed);
    m_confirmation->addListener(SendReportConfirmationPopup::CLOSE_SEND_REPORT, this,
                                &PlayerReportingController::onCancelled);
}

// Sends the small copy made in report(), not the drawing itself, so strokes added meanwhile are
// not in it. The room stays connected here even when it is to be closed: the acknowledgement comes
// through it.
void PlayerReportingController::onConfirmed()
{
    PopupLayoutManager::close(m_confirmation, this);
    if (!m_reportPicture)
        return;
    const auto jpeg = m_reportPicture->encodeJpeg(JPEG_QUALITY);
    send("playerReport", runtime::Bytes(jpeg.begin(), jpeg.end()));
}

void PlayerReportingController::onCancelled()
{
    PopupLayoutManager::close(m_confirmation, this);
    if (m_closeRoomAfter)
        closeRoom();
}

void PlayerReportingController::onAcknowledged()
{
    // A second acknowledgement replaces the notice of the first instead of stacking another on it.
    PopupLayoutManager::close(m_sent, this);
    m_sent = challenges::showPopup<SentReportPopup>(AssetManager::IN_GAME_ASSETS, "reportSent",
                                                    PopupLayoutManager::POPUP_LAYER_6);
    if (m_sent)
        m_sent->addListener(SentReportPopup::CONTINUE, this, [this] { PopupLayoutManager::close(m_sent, this); });
    if (m_closeRoomAfter)
        closeRoom();
}

void PlayerReportingController::closeRoom()
{
    // Cleared before the disconnect, so that whatever the disconnect sets off finds no closing
    // pending.
    m_closeRoomAfter = false;
    if (const auto room = apiRoom())
        room->disconnect();
}

void PlayerReportingController::destroy()
{
    PopupLayoutManager::close(m_confirmation, this);
    m_closeRoomAfter = false;
    RoomBaseController::destroy();
}

} // namespace game
