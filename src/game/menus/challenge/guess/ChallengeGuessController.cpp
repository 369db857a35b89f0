/*
 * Runs one challenge guess from joining its room to the result. joinChallenge() keeps the ID and
 * hands m_join a request factory; onJoined() clears what the last guess left, binds the room and
 * registers the message handlers. The server's greeting then builds the guess popup with its
 * tools, hints and picture. The ways out of a guess pass through closeGuessPopup(), which takes
 * the popup apart and leaves the room unless a report still needs it.
 */
#include "game/menus/challenge/guess/ChallengeGuessController.h"

#include "game/buy/BuyManager.h"
#include "game/gameplay/indications/hint/HintController.h"
#include "game/gameplay/tools/guessing/GuessingToolsController.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/challenge/util/ChallengePicture.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "runtime/core/Callback.h"
#include "runtime/paint/Surface.h"
#include "vantorix/analytics/AnalyticManager.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/ui/components/UIContainer.h"

#include <array>

namespace game {

namespace {

/// A picture larger than the server stores is not one of its challenges.
const runtime::Surface::Limits PICTURE_LIMITS{.bytes = 512 * 1024, .side = 2048};

constexpr std::array<std::string_view, 6> HANDLED_ELSEWHERE = {"getChallengeData", "hintPhrase", "hintNumberOfLetters",
                                                               "hintLetter",       "hintVowel",  "hintVowelNotFound"};

} // namespace

// The two child controllers are created once and reused: onWelcomeChallenge() initializes them for
// each new guess popup and closeGuessPopup() destroys them with it.
ChallengeGuessController::ChallengeGuessController()
    : m_guessingToolsController(std::make_shared<GuessingToolsController>()),
      m_hintController(std::make_shared<HintController>())
{
    addChildController(m_guessingToolsController);
    addChildController(m_hintController);
}

ChallengeGuessController::~ChallengeGuessController() = default;

// Serves as the request factory of m_join. It reads m_challengeID when called, so a retry asks for
// the challenge last passed to joinChallenge().
std::shared_ptr<vantorix::Room> ChallengeGuessController::makeRequest() const
{
    const auto application = vantorix::services().applicationData();
    auto request = std::make_shared<vantorix::Room>("", ChallengeRoomJoin::roomType(ROOM_TYPE));
    runtime::Record joinData;
    joinData["challengeID"] = m_challengeID;
    joinData["version"] = application["version"];
    joinData["site"] = application["site"];
    request->setJoinData(runtime::Value(std::move(joinData)));
    return request;
}

void ChallengeGuessController::joinChallenge(const std::string& challengeID)
{
    // A connected room can remain from an earlier guess, for example after onReport() closed the
    // popup but kept the room. It is given up before the new join.
    if (const auto room = apiRoom(); room && room->connected())
        room->disconnect();
    m_challengeID = challengeID;
    m_join.start([this] { return makeRequest(); }, runtime::bound(this, &ChallengeGuessController::onJoined),
                 [this] { return apiRoom() != nullptr; }, [this] { tryToReconnect(); });
    // The callback is closeAll(), so giving up on the loading popup stops the join as well.
    m_loadingView.show(PopupLayoutManager::POPUP_LAYER_7, runtime::bound(this, &ChallengeGuessController::closeAll));
}

void ChallengeGuessController::tryToReconnect()
{
    vantorix::services().getLogger().error(this, "tryToReconnect", "try to reconnect");
    m_join.attempt();
}

void ChallengeGuessController::onJoined(const std::shared_ptr<vantorix::Room>& room)
{
    // A new guess starts from nothing, but the loading popup stays until the greeting.
    m_join.stop();
    // This must come before initRoom(): closeGuessPopup(false) disconnects whatever apiRoom()
    // returns, which after initRoom() would be the room just joined.
    closeGuessPopup(false);
    PopupLayoutManager::close(m_challengeQuitConfirmPopup, this);
    PopupLayoutManager::close(m_challengeCorrectGuessAnimPopup, this);
    initRoom(room);
    // A report made here lets go of this room once it is answered or cancelled.
    m_playerReportingController->destroy();
    addChildController(m_playerReportingController);
    m_playerReportingController->initialize(room);
    addMessageHandler("initChallenge", this, &ChallengeGuessController::onInitChallenge);
    addMessageHandler("welcomeChallenge", this, &ChallengeGuessController::onWelcomeChallenge);
    addMessageHandler("endChallenge", this, &ChallengeGuessController::onEndChallenge);
    addMessageHandler("system", this, &ChallengeGuessController::onSystem);
    addMessageHandler("incorrectGuess", this, &ChallengeGuessController::onIncorrectGuess);
    addMessageHandler("noMoney", this, &ChallengeGuessController::onNoMoney);
    // The guessing tools and the hint controller answer these themselves; nothing is left to do here.
    for (const auto type : HANDLED_ELSEWHERE)
        addMessageHandler(type, this, [] {});
    // Analytics is optional: without a resolver or a manager the guess goes on and no event is
    // recorded.
    const auto* services = vantorix::ServiceResolver::current();
    if (const auto analytics = services ? services->getAnalyticManager() : nullptr)
        analytics->handleCustomEvent("ParticipeChallenge", "ParticipeChallenge");
}

// Answers the server's message with one of the same type and no arguments. The interface is not
// built here but on "welcomeChallenge".
void ChallengeGuessController::onInitChallenge()
{
    send("initChallenge");
}

// Builds the interface on the first greeting; one that arrives while the popup is up only enables
// the input again. Argument 0 holds the picture's bytes, and arguments 1, 3, 4 and 5 are the hint
// prices, passed on in that order. Argument 2 is not read.
void ChallengeGuessController::onWelcomeChallenge(const vantorix::MultiplayerMessage& message)
{
    vantorix::services().getLogger().print(this, "show challenge guess interface");
    m_loadingView.remove();
    if (!m_challengeGuessView) {
        m_challengeGuessView = challenges::showPopup<ChallengeGuessView>(
            AssetManager::CHALLENGE, std::string(GUESS_ASSET_NAME), PopupLayoutManager::POPUP_LAYER_2);
        // The view stays null here, so the handlers that check it do nothing, and a further
        // greeting tries to show the popup again.
        if (!m_challengeGuessView)
            return;
        m_challengeGuessView->addListener(ChallengeGuessView::GUESS, this, &ChallengeGuessController::onGuess);
        m_challengeGuessView->addListener(ChallengeGuessView::QUIT, this, &ChallengeGuessController::onQuit);
        m_challengeGuessMessageBarView->initialize(m_challengeGuessView->uiContainer());

        // The same controller object served the previous guess, so it is reset before it gets the
        // new view and room.
        m_guessingToolsController->destroy();
        m_guessingToolsController->setView(m_challengeGuessView->challengeGuessToolbarView());
        m_guessingToolsController->initialize(apiRoom());
        m_guessingToolsController->setHintPrices(message.getInt(1), message.getInt(3), message.getInt(4),
                                                 message.getInt(5));

        m_hintController->destroy();
        // The hint area keeps the popup's size but starts 25/32 of its height further down: for a
        // popup at y 0 that is 640 high, the area starts at y 500.
        auto area = m_challengeGuessView->uiContainer()->globalRectangle();
        area.y += area.height * 25 / 32;
        const auto* assets = AssetManager::instance();
        m_hintController->initialize(apiRoom(), assets ? assets->getAsset(AssetManager::IN_GAME_ASSETS) : nullptr, area,
                                     this);
        if (m_goldReceiver)
            m_hintController->setGoldReceiver(m_goldReceiver);

        const auto bytes = message.getByteArray(0);
        // Decoding ends later, when this popup may be closed or replaced. Each greeting that
        // builds a popup and each closing of one raises m_picture, so an outdated result no longer
        // matches: the first popup takes 1, closing it makes 2, the next popup takes 3, and a late
        // picture for 1 is dropped.
        const unsigned picture = ++m_picture;
        // The bytes are copied into a string of their own, since the message is only a reference
        // for the length of this call.
        runtime::Surface::decodeLater(std::string(bytes.begin(), bytes.end()), PICTURE_LIMITS,
                                      runtime::bound(this,
                                                     [this, picture](const std::shared_ptr<runtime::Surface>& decoded) {
                                                         if (picture == m_picture && m_challengeGuessView)
                                                             m_challengeGuessView->setBitmapData(*decoded);
                                                     }),
                                      // The white picture stays, so that the drawing can still be reported.
                                      runtime::bound(this, [this](const std::string& error) {
                                          vantorix::services().getLogger().warn(this, "onWelcomeChallenge", error);
                                      }));
    }
    m_challengeGuessView->setEnabled(true);
}

void ChallengeGuessController::onGuess()
{
    if (!m_challengeGuessView)
        return;
    // The text has to be read before the field is cleared. The field then stays disabled until
    // onIncorrectGuess() or another greeting enables it.
    const auto guess = m_challengeGuessView->getGuess();
    m_challengeGuessView->clearGuess();
    m_challengeGuessView->setEnabled(false);
    send(GUESS, guess);
}

void ChallengeGuessController::onIncorrectGuess()
{
    if (m_challengeGuessView)
        m_challengeGuessView->setEnabled(true);
}

// Argument 0 tells a win from a loss. A loss closes the guess and dispatches ON_LOSE at once,
// while a win dispatches ON_WIN only from onWinShown(), once the congratulation has run.
void ChallengeGuessController::onEndChallenge(const vantorix::MultiplayerMessage& message)
{
    // An ending that comes before the greeting (a refused join) must not leave the loading popup up.
    m_loadingView.remove();
    // Whether to leave is no longer a question once the challenge has ended.
    PopupLayoutManager::close(m_challengeQuitConfirmPopup, this);
    if (m_challengeGuessView)
        m_challengeGuessView->setEnabled(false);
    if (!message.getBoolean(0)) {
        closeGuessPopup(false);
        vantorix::services().getLogger().info(this, "onEndChallenge", "end challenge: lose");
        dispatch(ON_LOSE);
        return;
    }
    vantorix::services().getLogger().info(this, "onEndChallenge", "end challenge: Win!");
    PopupLayoutManager::close(m_challengeCorrectGuessAnimPopup, this);
    m_challengeCorrectGuessAnimPopup = challenges::showPopup<ChallengeCorrectGuessAnimPopup>(
        AssetManager::IN_GAME_ASSETS, "guessAnimation", PopupLayoutManager::POPUP_LAYER_7);
    // Without the popup there is no timer to call onWinShown(), so it is called directly;
    // otherwise the guess popup would stay up and ON_WIN would not be sent.
    if (!m_challengeCorrectGuessAnimPopup) {
        onWinShown();
        return;
    }
    // Only the callback matters here: showScore is false, which hides the score movie, and
    // setScoreData() ignores the point.
    m_challengeCorrectGuessAnimPopup->setScoreData(10, {10, 10}, false,
                                                   runtime::bound(this, &ChallengeGuessController::onWinShown));
}

// Both popups are closed and the room is left before ON_WIN goes out, so a listener that joins
// another challenge from the event does not have its new room disconnected by this cleanup.
void ChallengeGuessController::onWinShown()
{
    closeGuessPopup(false);
    PopupLayoutManager::close(m_challengeCorrectGuessAnimPopup, this);
    dispatch(ON_WIN);
}

void ChallengeGuessController::onNoMoney()
{
    // The power-up's button comes back by itself; the player is offered gold.
    if (!m_challengeGuessView)
        return;
    if (const auto* lobby = MenusManager::instance(); lobby && lobby->buyManager())
        lobby->buyManager()->outOfGoldHandler();
}

void ChallengeGuessController::onSystem(const vantorix::MultiplayerMessage& message)
{
    vantorix::services().getLogger().info(this, "onSystem", "system message " + message.getString(0));
}

void ChallengeGuessController::onQuit()
{
    // One confirmation at a time: a second press on quit is ignored while it is open. This relies
    // on the pointer being null again after PopupLayoutManager::close().
    if (m_challengeQuitConfirmPopup)
        return;
    m_challengeQuitConfirmPopup = challenges::showPopup<ChallengeQuitConfirmPopup>(
        AssetManager::USER_EXPERIENCE_ASYNC_MODE, "userExp_5", PopupLayoutManager::POPUP_LAYER_7);
    if (!m_challengeQuitConfirmPopup)
        return;
    m_challengeQuitConfirmPopup->addListener(ChallengeQuitConfirmPopup::CLOSE, this,
                                             &ChallengeGuessController::onQuitClose);
    m_challengeQuitConfirmPopup->addListener(ChallengeQuitConfirmPopup::CONTINUE, this,
                                             &ChallengeGuessController::onQuitContinue);
    m_challengeQuitConfirmPopup->addListener(ChallengeQuitConfirmPopup::REPORT, this,
                                             &ChallengeGuessController::onReport);
}

void ChallengeGuessController::onQuitClose()
{
    PopupLayoutManager::close(m_challengeQuitConfirmPopup, this);
}

// Leaves the challenge without a result: the room is disconnected and neither ON_WIN nor ON_LOSE
// is dispatched.
void ChallengeGuessController::onQuitContinue()
{
    PopupLayoutManager::close(m_challengeQuitConfirmPopup, this);
    closeGuessPopup(false);
}

void ChallengeGuessController::onReport()
{
    PopupLayoutManager::close(m_challengeQuitConfirmPopup, this);
    if (!m_challengeGuessView)
        return;
    // The picture is taken from the guess popup, so the report must start before closeGuessPopup()
    // lets go of that view.
    m_playerReportingController->report(m_challengeGuessView->bitmapData(), true);
    // The room stays until the report is answered or cancelled.
    closeGuessPopup(true);
}

// Works with or without a guess popup. When there is none the teardown is skipped, but the room is
// still disconnected unless keepRoom is true; closeAll() counts on this when it cancels before the
// greeting.
void ChallengeGuessController::closeGuessPopup(bool keepRoom)
{
    // The confirmation reads the guess popup's picture: it goes with it.
    PopupLayoutManager::close(m_challengeQuitConfirmPopup, this);
    if (m_challengeGuessView) {
        // Off its layer first: the tool bar's view is the popup's own container, and goes with the tools.
        if (auto* popups = PopupLayoutManager::instance())
            popups->removePopup(m_challengeGuessView);
        m_hintController->destroy();
        m_guessingToolsController->destroy();
        ++m_picture;
        // The message bar only borrows the popup's container, so it lets go of it before the popup
        // itself is closed.
        m_challengeGuessMessageBarView->destroy();
        PopupLayoutManager::close(m_challengeGuessView, this);
    }
    if (keepRoom)
        return;
    if (const auto room = apiRoom())
        room->disconnect();
}

void ChallengeGuessController::closeAll()
{
    // The join is stopped first, so that an attempt still pending does not bind a room after the
    // cleanup.
    m_join.stop();
    m_loadingView.remove();
    PopupLayoutManager::close(m_challengeCorrectGuessAnimPopup, this);
    closeGuessPopup(false);
}

void ChallengeGuessController::destroy()
{
    // This precedes the base class's teardown because it still asks apiRoom() for the room to
    // disconnect.
    closeAll();
    RoomBaseController::destroy();
}

// Part of the HintControllerDelegate role in which this object is passed to the hint controller.
// After the popup has closed, a call changes only the stored length, which the bar's next
// initialize() resets.
void ChallengeGuessController::setWordLength(int length)
{
    m_challengeGuessMessageBarView->setWordLength(length);
}

void ChallengeGuessController::setLetter(const std::string& letter, const std::vector<int>& indices)
{
    m_challengeGuessMessageBarView->setLetter(letter, indices);
}

// The point lies in the horizontal middle, 3/16 of the height down: a popup at (0, 0) of 800 by
// 640 gives (400, 120). Without a popup it is a default point.
runtime::Point ChallengeGuessController::hintPosition()
{
    if (!m_challengeGuessView)
        return {};
    auto area = m_challengeGuessView->uiContainer()->globalRectangle();
    area.y += area.height * 3 / 16;
    return {area.x + area.width / 2, area.y};
}

} // namespace game
