/*
 * Asks the server for the details behind the reporting status and shows them in popups.
 * handleReportingStatus() sends one request, and the reply, arriving at the handler bound in
 * initialize(), opens the matching popup. A warning opens at once and gets its picture when the
 * decoding is done, with m_warningShown telling whether that popup is still the latest.
 */
#include "game/menus/reporting/ReceivedReportsController.h"

#include "game/AssetManager.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/ReceivedProperties.h"
#include "game/menus/challenge/util/ChallengePicture.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "runtime/core/Callback.h"
#include "runtime/paint/Surface.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

namespace {

// The picture's bytes come from a message, so decoding is bounded: 524288 bytes and 2048 a side.
const runtime::Surface::Limits PICTURE_LIMITS{.bytes = 512 * 1024, .side = 2048};

template <class T>
std::shared_ptr<T> show(const std::string& symbol)
{
    return challenges::showPopup<T>(AssetManager::IN_GAME_ASSETS, symbol, PopupLayoutManager::POPUP_LAYER_7);
}

} // namespace

void ReceivedReportsController::initialize(std::shared_ptr<vantorix::Room> serviceRoom)
{
    initRoom(std::move(serviceRoom));
    addMessageHandler("getWarnData", this, &ReceivedReportsController::onWarnData);
    addMessageHandler("getReportProcessedData", this, &ReceivedReportsController::onReportProcessedData);
}

// The status is a set of bits and the warning wins: 6, which is 2 and 4 together, sends only
// "getWarnData", 4 alone sends "getReportProcessedData", and 1 or 0 sends nothing.
void ReceivedReportsController::handleReportingStatus()
{
    if (isWarned())
        send("getWarnData");
    else if (haveReportingMessage())
        send("getReportProcessedData");
}

void ReceivedReportsController::showWarningMessage()
{
    PopupLayoutManager::close(m_warning, this);
    m_warning = show<BewarePopup>("bewarePlayer");
    // Counted even if the popup could not be made, so a picture still decoding for an earlier
    // warning is outdated either way.
    ++m_warningShown;
    if (m_warning)
        m_warning->addListener(BewarePopup::CLOSE, this, [this] { PopupLayoutManager::close(m_warning, this); });
}

void ReceivedReportsController::onWarnData(const vantorix::MultiplayerMessage& reply)
{
    const auto bytes = ReceivedMessage::getByteArray(reply, ReceivedProperties::IMAGE_DATA);
    showWarningMessage();
    // Taken after showWarningMessage() has counted this warning. If warning 1 is still decoding
    // when warning 2 opens, its callback compares 1 with 2 and drops the picture instead of
    // putting it into the wrong popup.
    const unsigned shown = m_warningShown;
    runtime::Surface::decodeLater(std::string(bytes.begin(), bytes.end()), PICTURE_LIMITS,
                                  runtime::bound(this,
                                                 [this, shown](const std::shared_ptr<runtime::Surface>& decoded) {
                                                     if (shown == m_warningShown && m_warning && decoded)
                                                         m_warning->setBitmapData(*decoded);
                                                 }),
                                  // An undecodable picture leaves the warning without one.
                                  [](const std::string&) {});
}

void ReceivedReportsController::showReportProcessedMessage(const std::string& type, const std::string& playerName)
{
    PopupLayoutManager::close(m_reportProcessed, this);
    // Only the exact text "ban" picks the ban symbol; every other type, an empty one included,
    // shows the warning.
    m_reportProcessed = show<ReportProcessedPopup>(type == "ban" ? "playerBanned" : "PlayerWarnerd");
    if (!m_reportProcessed)
        return;
    m_reportProcessed->setPlayerName(playerName);
    m_reportProcessed->addListener(ReportProcessedPopup::CLOSE, this,
                                   [this] { PopupLayoutManager::close(m_reportProcessed, this); });
}

void ReceivedReportsController::onReportProcessedData(const vantorix::MultiplayerMessage& reply)
{
    showReportProcessedMessage(ReceivedMessage::getString(reply, ReceivedProperties::TYPE),
                               ReceivedMessage::getString(reply, ReceivedProperties::PLAYER_NAME));
}

// Repeated calls keep the notice that is still on its layer, and make a new one only once it has
// left.
void ReceivedReportsController::showBannedMessage()
{
    if (!m_banned || !m_banned->isOnLayer())
        m_banned = show<Popup>("Banned");
}

void ReceivedReportsController::destroy()
{
    RoomBaseController::destroy();
}

} // namespace game
