/*
 * Takes a challenge from joining a drawing room to sending the picture. show() starts the join,
 * the server's words fill the selector, and the chosen word opens the canvas and the tool bar.
 * sendDrawing() then encodes the picture, which goes out either with the friends picked in the
 * selector or without invites. m_sending lets one send through and stays set until
 * onUpdatedChallenges() or hide() clears it. initialize() has to come before show(), as it
 * supplies the service room, the player's name and the friends.
 */
#include "game/menus/challenge/DrawChallengeController.h"

#include "game/Services/Resources/Sites.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/tools/drawing/DrawingToolsController.h"
#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/challenge/CanvasController.h"
#include "game/menus/challenge/DrawChallengeView.h"
#include "game/menus/challenge/WordSelectorView.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/gifting/RequestType.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/tickets/TicketsEvent.h"
#include "runtime/core/Value.h"
#include "runtime/display/Container.h"
#include "runtime/paint/Surface.h"
#include "vantorix/analytics/AnalyticManager.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

// Has to match the size of m_words, which is indexed by slot without a range check.
constexpr int WORDS = 3;
// A slot is open only if its mark equals this exactly; any other mark, or a missing one, shows the
// word as used.
constexpr std::string_view AVAILABLE_MARK = "_";

// Splits at each bar and keeps empty parts, so the position of a part is its slot: "_||_" gives
// "_", "" and "_". The result has at least one part, even for an empty string.
std::vector<std::string> splitMarks(const std::string& marks)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto bar = marks.find('|', start);
        // Without a further bar the count is huge and substr cuts it at the end of the string,
        // which yields the last part.
        parts.push_back(marks.substr(start, bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

} // namespace

DrawChallengeController::DrawChallengeController() = default;

DrawChallengeController::~DrawChallengeController() = default;

void DrawChallengeController::initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::string playerName,
                                         std::vector<std::shared_ptr<Friend>> friends)
{
    // Set before prepareFriendSelector(), which hands this room to the selector.
    m_serviceRoom = std::move(serviceRoom);
    m_playerName = std::move(playerName);
    m_friends = std::move(friends);
    addChildController(m_friendSelectorController);
    prepareFriendSelector();
}

// Runs again whenever the selector has lost its room, on the same selector object, so everything
// hide() or onNoFriendsSelected() took away, the delegate included, is set up anew here.
void DrawChallengeController::prepareFriendSelector()
{
    // Dropping the old registration first keeps a single one, so one event cannot call
    // onNoFriendsSelected() twice after a repeated setup.
    m_friendSelectorController->removeListeners(this);
    m_friendSelectorController->addListener(FriendSelectorController::NO_FRIENDS_SELECTED, this,
                                            &DrawChallengeController::onNoFriendsSelected);
    m_friendSelectorController->setDelegate(this);
    const auto* assets = AssetManager::instance();
    m_friendSelectorController->initialize(
        m_serviceRoom, assets ? assets->getAsset(AssetManager::FRIENDS_SELECTOR) : nullptr, "inviteFriend");
    m_friendSelectorController->setDescription(
        "If you don't select any friends, your challenge will be posted publicly for all "
        "Plumaroo players to guess");
    m_friendSelectorController->setDestroyOnClose(true);
    m_friendSelectorController->setSelectMaxFriends(true);
}

// Builds a new room object on each call from the current m_gameRoom, so a repeated attempt carries
// the same lobby room id. Without a lobby room the id sent is "0".
std::shared_ptr<vantorix::Room> DrawChallengeController::makeRequest() const
{
    const auto application = vantorix::services().applicationData();
    runtime::Record data;
    data["gameRoomId"] = m_gameRoom ? m_gameRoom->id() : std::string("0");
    auto request = std::make_shared<vantorix::Room>("", ChallengeRoomJoin::roomType("DrawingRoom"),
                                                    runtime::Value(std::move(data)));
    runtime::Record joinData;
    joinData["platform"] = ChallengeRoomJoin::platform();
    joinData["version"] = application["version"];
    joinData["site"] = application["site"];
    request->setJoinData(runtime::Value(std::move(joinData)));
    return request;
}

void DrawChallengeController::show(std::shared_ptr<GameRoom> gameRoom, bool showTutorial)
{
    // Clears whatever an earlier challenge left, its room included, before the new values are
    // stored; it also stops the advices, so they start after it.
    hide();
    m_gameRoom = std::move(gameRoom);
    m_showTutorial = showTutorial;
    if (m_showTutorial)
        m_advices.start();
    m_loadingView.show(PopupLayoutManager::POPUP_LAYER_3, runtime::bound(this, &DrawChallengeController::onGaveUp));
    // The third callback reports success by the presence of a room: onJoined() sets it through
    // initRoom() and hide() takes it away.
    m_join.start([this] { return makeRequest(); }, runtime::bound(this, &DrawChallengeController::onJoined),
                 [this] { return apiRoom() != nullptr; }, [this] { tryToReconnect(); });
}

void DrawChallengeController::tryToReconnect()
{
    vantorix::services().getLogger().error(this, "tryToReconnect", "try to reconnect");
    m_join.attempt();
}

void DrawChallengeController::onJoined(const std::shared_ptr<vantorix::Room>& room)
{
    // The room is put in place before the handlers for its messages are added.
    initRoom(room);
    addMessageHandler("wordsSet", this, &DrawChallengeController::onWordsSet);
    addMessageHandler("noenoughtickets", this, &DrawChallengeController::onNoEnoughTickets);
    const auto* services = vantorix::ServiceResolver::current();
    if (const auto analytics = services ? services->getAnalyticManager() : nullptr)
        analytics->handleCustomEvent("DrawChallenge", "DrawChallenge");
}

// Reached from both waiting popups, the one for joining and the one for sending. The reset comes
// before the event, so a listener may call show() at once without having its new join undone.
void DrawChallengeController::onGaveUp()
{
    hide();
    dispatch(GAVE_UP);
}

// May run again after a further join. The selector is created and given its listeners only if
// there is none, and an existing one just gets the new words.
void DrawChallengeController::onWordsSet(const vantorix::MultiplayerMessage& message)
{
    m_loadingView.remove();
    if (!m_wordSelector) {
        m_wordSelector = challenges::showPopup<WordSelectorView>(AssetManager::CHALLENGE, "wordSelect",
                                                                 PopupLayoutManager::POPUP_LAYER_3);
        if (!m_wordSelector)
            return;
        m_wordSelector->addListener(WordSelectorView::CHOSE_WORD, this, &DrawChallengeController::onChoseWord);
        m_wordSelector->addListener(WordSelectorView::CLOSE, this, [this] {
            closeWordSelector();
            onClosedUnsent();
        });
        m_wordSelector->addListener(WordSelectorView::BUY, this, &DrawChallengeController::onBuy);
    }
    fillSlots(message);
    if (m_showTutorial)
        m_advices.onWordsOffered();
}

// Reads both "wordsSet" and "buyWords": the words are items 0 to 2 and the marks are the last item
// but one. In a message of six items the marks are item 4, which leaves item 3 for the ticket
// count that onWordsBought() reads.
void DrawChallengeController::fillSlots(const vantorix::MultiplayerMessage& message)
{
    // Three words and two closing items make five; a shorter message leaves the words and the view
    // as they were.
    if (message.length() < WORDS + 2)
        return;
    const auto marks = splitMarks(message.getString(message.length() - 2));
    // Stored even without a selector, as onChoseWord() takes the word from here and not from the
    // view.
    for (int slot = 0; slot < WORDS; ++slot)
        m_words[static_cast<std::size_t>(slot)] = message.getString(slot);
    if (!m_wordSelector)
        return;
    for (int slot = 0; slot < WORDS; ++slot) {
        const bool available =
            static_cast<std::size_t>(slot) < marks.size() && marks[static_cast<std::size_t>(slot)] == AVAILABLE_MARK;
        m_wordSelector->setWordText(m_words[static_cast<std::size_t>(slot)], slot, available);
    }
    // Needs the frames of all the slots, so it follows the loop.
    m_wordSelector->checkButtons();
}

// The handler lives for one purchase: either answer, the words or the lack of tickets, removes it.
// Input stays off meanwhile, so a second tap cannot add it again or buy twice.
void DrawChallengeController::onBuy()
{
    addMessageHandler("buyWords", this, &DrawChallengeController::onWordsBought);
    send("buyWords");
    if (m_wordSelector)
        m_wordSelector->setEnabled(false);
}

void DrawChallengeController::onWordsBought(const vantorix::MultiplayerMessage& message)
{
    removeMessageHandler("buyWords", this, &DrawChallengeController::onWordsBought);
    if (m_wordSelector)
        m_wordSelector->setEnabled(true);
    dispatch(TicketsEvent(TicketsEvent::UPDATE_TICKETS, message.getInt(3)));
    fillSlots(message);
}

// No words follow this answer, so the waiting handler is removed here; otherwise the next onBuy()
// would add it a second time.
void DrawChallengeController::onNoEnoughTickets()
{
    removeMessageHandler("buyWords", this, &DrawChallengeController::onWordsBought);
    dispatch(OUT_OF_TICKETS);
    if (m_wordSelector)
        m_wordSelector->setEnabled(true);
}

void DrawChallengeController::closeWordSelector()
{
    PopupLayoutManager::close(m_wordSelector, this);
}

void DrawChallengeController::onChoseWord()
{
    if (!m_wordSelector)
        return;
    // Read before the selector closes, since the choice exists only in the view's marks.
    m_hardnessLevel = m_wordSelector->hardnessLevel();
    closeWordSelector();
    m_drawChallengeView = challenges::showPopup<DrawChallengeView>(AssetManager::CHALLENGE, "drawChallenge",
                                                                   PopupLayoutManager::POPUP_LAYER_3);
    if (!m_drawChallengeView)
        return;
    m_drawChallengeView->addListener(DrawChallengeView::CLOSE, this, [this] {
        closeDrawing();
        onClosedUnsent();
    });
    const auto& container = m_drawChallengeView->uiContainer();

    auto canvasView = std::make_shared<CanvasView>();
    // The qualified call runs View's own initialize without virtual dispatch. Canvas and tools
    // share the popup's container.
    canvasView->View::initialize(container);
    m_canvasController = std::make_shared<challenge::CanvasController>();
    m_canvasController->setView(canvasView);
    m_canvasController->initialize(apiRoom());
    // The level doubles as the word's index: with the second slot picked it is 1, the canvas gets
    // m_words[1] and sendChallenge() later sends 1.
    m_canvasController->setGuessedWord(m_words[static_cast<std::size_t>(m_hardnessLevel)]);

    auto toolsView = std::make_shared<DrawingToolsView>();
    toolsView->View::initialize(container);
    m_drawingToolsController = std::make_shared<DrawingToolsController>();
    m_drawingToolsController->setView(toolsView);
    // Makes this controller the receiver of the tool bar's calls, such as sendDrawing(),
    // selectedTool() and changedStrokeColor().
    m_drawingToolsController->setDelegate(this);
    const auto* assets = AssetManager::instance();
    m_drawingToolsController->initialize(apiRoom(), assets ? assets->getAsset(AssetManager::CHALLENGE) : nullptr);
    if (m_showTutorial)
        m_advices.onWordChosen();
}

void DrawChallengeController::closeDrawing()
{
    // Off its layer first: the canvas view is built on the popup's own container, and goes with the canvas.
    if (auto* popups = PopupLayoutManager::instance(); popups && m_drawChallengeView)
        popups->removePopup(m_drawChallengeView);
    // The member is emptied before destroy() runs, so a call that comes back here meanwhile finds
    // null and does not destroy the tools twice.
    if (const auto tools = std::exchange(m_drawingToolsController, nullptr))
        tools->destroy();
    if (const auto canvas = std::exchange(m_canvasController, nullptr))
        canvas->destroy();
    PopupLayoutManager::close(m_drawChallengeView, this);
}

// Only takes the advices away and reports; the room stays connected until hide() or
// onUpdatedChallenges().
void DrawChallengeController::onClosedUnsent()
{
    // An advice left over the home screen would point at nothing.
    m_advices.stop();
    dispatch(CLOSED);
}

// Does nothing without a canvas, while a challenge is being sent, or when the canvas yields no
// picture.
void DrawChallengeController::sendDrawing(Controller& /*sender*/)
{
    if (!m_canvasController || m_sending)
        return;
    const auto picture = m_canvasController->bitmapData();
    if (!picture)
        return;
    // Encoded now because closeDrawing() destroys the canvas, while the send may come much later,
    // after friends were picked.
    m_bitmapBytes = picture->encodeJpeg(JPEG_QUALITY);
    m_advices.onSend();
    // Freezes the popup, so the player cannot go on drawing or press send again while the selector
    // is loading.
    if (m_drawChallengeView && m_drawChallengeView->display())
        m_drawChallengeView->display()->setChildrenTakeInput(false);
    // Guests and players on this site skip the friend selector, and their drawing goes out without
    // invites.
    if (vantorix::services().isGuest() ||
        vantorix::services().applicationData()["site"].toText() == Sites::WEB_PORTAL) {
        closeDrawing();
        sendChallengeWithoutInvites();
        return;
    }
    openInviteToRoom();
}

void DrawChallengeController::openInviteToRoom()
{
    // Reset for each drawing, as an earlier sentRequestToUser() may have left it false.
    m_shouldClose = true;
    if (!m_friendSelectorController->apiRoom())
        prepareFriendSelector();
    m_friendSelectorController->openPopup(
        "CHALLENGE", "challenge", m_friends,
        {{"title", "Plumaroo Challenge"},
         {"message", m_playerName + " has sent you a drawing challenge. Guess it now!"}},
        RequestType::GUESS_REQUEST, nullptr, false, true);
    if (m_showTutorial)
        m_advices.onPickFriends();
}

// The delegate goes first, so that destroying the selector cannot call didClosePopup(), which
// would send as well.
void DrawChallengeController::onNoFriendsSelected()
{
    if (m_sending)
        return;
    m_friendSelectorController->setDelegate(nullptr);
    m_friendSelectorController->destroy();
    sendChallengeWithoutInvites();
}

// The drawing stays up until the selector has its data, so the player is not left with an empty
// screen. The picture is already in m_bitmapBytes.
void DrawChallengeController::friendDataDidLoad(FriendSelectorController& /*selector*/)
{
    closeDrawing();
}

void DrawChallengeController::sentRequestToUser(FriendSelectorController& /*selector*/, const runtime::Value& response,
                                                std::string_view /*requestType*/)
{
    m_advices.onSend();
    // Cleared before the check below, so an answer without a request or recipients also leaves it
    // false, while nothing is sent and the selector is not closed here.
    m_shouldClose = false;
    const auto request = response["request"].toText();
    const auto recipients = FriendSelectorController::recipientsOf(response);
    if (request.empty() || recipients.empty())
        return;
    m_friendSelectorController->closePopup();
    m_friendSelectorController->destroy();
    sendChallenge(request, recipients);
}

// Without a selection the selector may close at any time. With one, even an empty one,
// m_shouldClose decides.
bool DrawChallengeController::shouldClosePopup(FriendSelectorController& /*selector*/, const Selection& selectedUsers)
{
    return !selectedUsers || m_shouldClose;
}

// A missing selection and an empty one count the same here, unlike in shouldClosePopup().
void DrawChallengeController::didClosePopup(FriendSelectorController& /*selector*/, const Selection& selectedUsers)
{
    // Closed before any request: the drawing goes to everyone. Closed after a refused one: it is dropped.
    if (!selectedUsers || selectedUsers->empty())
        sendChallengeWithoutInvites();
    else
        onClosedUnsent();
}

void DrawChallengeController::sendChallengeWithoutInvites()
{
    m_advices.onSend();
    sendChallenge("", "");
}

// The first call wins: several paths lead here, and the later ones return while m_sending is set.
// Empty arguments mean that no friends were invited.
void DrawChallengeController::sendChallenge(const std::string& requestId, const std::string& recipients)
{
    if (m_sending)
        return;
    m_sending = true;
    m_loadingUpdateChallenges.show(PopupLayoutManager::POPUP_LAYER_3,
                                   runtime::bound(this, &DrawChallengeController::onGaveUp));
    // Added before the message goes out, so the confirmation finds its handler.
    addMessageHandler("challengeSent", this, &DrawChallengeController::onChallengeSent);
    // The encoder's string is copied into a byte value, so the picture travels as binary data and
    // not as text.
    const runtime::Bytes picture(m_bitmapBytes.begin(), m_bitmapBytes.end());
    send("sendChallenge", requestId, recipients, static_cast<std::int32_t>(m_hardnessLevel), picture, m_playerName);
}

// The waiting popup and m_sending stay as they are; onUpdatedChallenges() ends both once the list
// is refreshed.
void DrawChallengeController::onChallengeSent()
{
    removeMessageHandler("challengeSent", this, &DrawChallengeController::onChallengeSent);
    m_shouldClose = true;
    // Published only once the server says so: the lobby's refresh then shows the notice.
    m_challengeSent = true;
    dispatch(REQUEST_SENT);
}

// Closes the cycle that onChallengeSent() began, and lets go of the drawing room last.
void DrawChallengeController::onUpdatedChallenges()
{
    m_challengeSent = false;
    m_sending = false;
    m_loadingUpdateChallenges.remove();
    m_friendSelectorController->setDelegate(nullptr);
    m_friendSelectorController->destroy();
    disconnectRoom();
}

void DrawChallengeController::disconnectRoom()
{
    if (const auto room = apiRoom())
        room->disconnect();
}

// Can run at any stage, as show() calls it first. It leaves m_challengeSent alone, so a confirmed
// challenge is still reported afterwards.
void DrawChallengeController::hide()
{
    m_advices.stop();
    // Stopped before the room is dropped, so that the missing room does not set off another
    // attempt.
    m_join.stop();
    m_loadingView.remove();
    m_loadingUpdateChallenges.remove();
    closeWordSelector();
    closeDrawing();
    m_friendSelectorController->setDelegate(nullptr);
    m_friendSelectorController->destroy();
    // Has to precede initRoom(nullptr), because disconnectRoom() finds the room through apiRoom().
    disconnectRoom();
    initRoom(nullptr);
    m_sending = false;
}

void DrawChallengeController::destroy()
{
    // The confirmed challenge stays sent: the next lobby's list still publishes it.
    hide();
    RoomBaseController::destroy();
}

// The tool bar's delegate interface also asks about players, scores and gold. A challenge is drawn
// alone, so those queries get empty or zero answers and the matching actions do nothing.
std::string DrawChallengeController::getPlayerNameById(Controller& /*sender*/, int /*playerId*/)
{
    return {};
}

std::string DrawChallengeController::getPlayerImageURL(Controller& /*sender*/, int /*playerId*/)
{
    return {};
}

std::string DrawChallengeController::resolvePlayerImageURL(Controller& /*sender*/, const std::string& /*userId*/,
                                                           int /*avatar*/)
{
    return {};
}

Word DrawChallengeController::getSelectedWord(Controller& /*sender*/)
{
    return {};
}

// The local player is the one who draws for as long as the canvas is open.
bool DrawChallengeController::isPlayerDrawing(Controller& /*sender*/)
{
    return true;
}

void DrawChallengeController::leftToMainMenu(Controller& /*sender*/) {}

void DrawChallengeController::wordSelected(Controller& /*sender*/) {}

int DrawChallengeController::getMyId(Controller& /*sender*/)
{
    return 0;
}

// Wipes the canvas but keeps the chosen word and its level, so the same word is drawn again.
void DrawChallengeController::skippedDrawing(Controller& /*sender*/)
{
    if (m_canvasController)
        m_canvasController->clear();
}

void DrawChallengeController::selectedTool(Controller& /*sender*/, int toolType, int toolItem,
                                           const runtime::Value& data)
{
    // Sent for every tool choice, with or without a canvas to pass it to.
    dispatch(UPDATE_USER_DATA_REQUIRED);
    if (m_canvasController)
        m_canvasController->selectedTool(toolType, toolItem, data);
}

void DrawChallengeController::changedStrokeColor(Controller& /*sender*/, std::int32_t color)
{
    // Keeps the low 24 bits and drops the top byte: 0xFFFF0000, a negative number here, becomes
    // 0xFF0000.
    if (m_canvasController)
        m_canvasController->setStrokeColor(static_cast<runtime::Rgb>(color & 0xFFFFFF));
}

void DrawChallengeController::inviteFriends(Controller& /*sender*/) {}

void DrawChallengeController::sendReport(Controller& /*sender*/) {}

std::string DrawChallengeController::getRoomId(Controller& /*sender*/)
{
    return {};
}

void DrawChallengeController::resetScores(Controller& /*sender*/) {}

std::vector<std::shared_ptr<Player>> DrawChallengeController::getPlayers()
{
    return {};
}

int DrawChallengeController::getCurrentGold()
{
    return 0;
}

int DrawChallengeController::getCurrentTickets()
{
    return 0;
}

void DrawChallengeController::buyGold() {}

void DrawChallengeController::buyTickets() {}

} // namespace game
