/*
 * Connects the lobby's home popup with a challenge room of its own. The join registers the message
 * handlers; a challenge list that arrives while the popup is open is stored, turned into reminders
 * and copied to the popup. The popup's choices leave as this controller's events, except the
 * request for a public challenge, which goes to the room and puts up a waiting popup until an
 * answer comes. Room and popup come and go independently, so the handlers test for the one they
 * need. `destroy` ends both.
 */
#include "game/menus/mode/ModeSelectorController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/mode/ModeSelectorView.h"
#include "game/menus/view/TopBarView.h"
#include "game/util/notification/NotificationImpl.h"
#include "runtime/core/Scheduler.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/notifications/INotificationManager.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

ModeSelectorController::ModeSelectorController() = default;

ModeSelectorController::~ModeSelectorController() = default;

void ModeSelectorController::initialize()
{
    m_join.start([this] { return makeRequest(); }, runtime::bound(this, &ModeSelectorController::onJoined),
                 [this] { return apiRoom() != nullptr; }, [this] { tryToReconnect(); });
}

std::shared_ptr<vantorix::Room> ModeSelectorController::makeRequest() const
{
    // Each call builds a new room object, with the version and site as the application data gives
    // them at that moment.
    const auto application = vantorix::services().applicationData();
    runtime::Record data;
    data["gameRoomId"] = "0";
    auto request = std::make_shared<vantorix::Room>("", ChallengeRoomJoin::roomType("ChallengesRoom"),
                                                    runtime::Value(std::move(data)));
    runtime::Record joinData;
    joinData["platform"] = ChallengeRoomJoin::platform();
    joinData["version"] = application["version"];
    joinData["site"] = application["site"];
    request->setJoinData(runtime::Value(std::move(joinData)));
    return request;
}

void ModeSelectorController::onJoined(const std::shared_ptr<vantorix::Room>& room)
{
    initRoom(room);
    // "getChallenges" and "addToChallenge" name both the request sent from here and the server's
    // reply to it.
    addMessageHandler("getChallenges", this, &ModeSelectorController::onChallenges);
    addMessageHandler("noMoney", this, &ModeSelectorController::onNoMoney);
    addMessageHandler("currentMoney", this, &ModeSelectorController::onCurrentMoney);
    addMessageHandler("addToChallenge", this, &ModeSelectorController::onAddedToChallenge);
    addMessageHandler("publicChallengeNoAvailable", this, &ModeSelectorController::onNoPublicChallenge);
}

void ModeSelectorController::tryToReconnect()
{
    vantorix::services().getLogger().error(this, "tryToReconnect", "try to reconnect");
    m_join.attempt();
}

void ModeSelectorController::updateChallenges()
{
    // Before the room is joined the request is dropped, not queued, and the list stays as it is.
    if (apiRoom())
        send("getChallenges");
}

void ModeSelectorController::onChallenges(const vantorix::MultiplayerMessage& message)
{
    // A list that is no list leaves the one shown as it was.
    if (m_modeSelectorView)
        if (auto list = parseChallengeList(message.getString(0))) {
            // The new list must be in place before `remind`, which reads it from the member. The
            // popup then gets a copy, so later changes here reach it only through another
            // `setChallengesData`.
            m_challengesData = std::move(*list);
            remind();
            m_modeSelectorView->setChallengesData(m_challengesData);
            m_modeSelectorView->redraw();
        }
    // Goes out even when no popup was open or the text did not parse, so it does not prove that
    // the list changed.
    dispatch(UPDATED_CHALLENGES);
}

void ModeSelectorController::remind()
{
    const auto notifications = vantorix::services().getNotificationManager();
    if (!notifications)
        return;
    // The id from an opened notification counts only if the list just received has that challenge.
    // It is stored before the event, so that a listener can read it through
    // `challengeIDFromNotification`.
    if (const auto opened = notifications->consumeNotification())
        if (std::any_of(m_challengesData.begin(), m_challengesData.end(),
                        [&](const auto& entry) { return entry.challengeID() == *opened; })) {
            m_challengeIDFromNotification = opened;
            dispatch(COLLECT_REWARD_CHALLENGE_FROM_NOTIFICATION);
        }
    // The reminders are rebuilt from the whole list each time; without this, every new list would
    // add a second reminder for the same challenge.
    notifications->cancelAll();
    const auto ui = vantorix::services().getUIManager();
    auto* wiring = ui && ui->factory() ? ui->factory()->iocManager() : nullptr;
    for (const auto& entry : m_challengesData) {
        // With zero or less left there is no future moment to remind at.
        if (entry.timeLeft() <= 0)
            continue;
        auto reminder = wiring ? wiring->instantiateObject<NotificationImpl>("Notification") : nullptr;
        // Without a factory, or when it yields nothing, a plain notification serves instead.
        if (!reminder)
            reminder = std::make_shared<NotificationImpl>();
        reminder->actionLabel = REMINDER_ACTION;
        reminder->title = REMINDER_TITLE;
        reminder->body = REMINDER_BODY;
        // The time left counts in seconds: 90 becomes 90 ms, times 1000 is 90,000 ms, so the
        // reminder fires a minute and a half from now.
        reminder->fireDate = runtime::Scheduler::instance().wallTime() + runtime::Milliseconds(entry.timeLeft()) * 1000;
        reminder->numberAnnotation = 1;
        // The same id is matched against the list above when a notification was opened.
        reminder->id = entry.challengeID();
        notifications->notifyUser(*reminder);
    }
}

void ModeSelectorController::startButtosAnim()
{
    if (m_modeSelectorView)
        m_modeSelectorView->startButtonsAnim();
}

void ModeSelectorController::show()
{
    // The old popup goes before the checks, so a missing manager or bundle leaves no popup at all.
    hide();
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::MODE_SELECTOR) : nullptr;
    if (!popups || !ui || !bundle)
        return;
    m_modeSelectorView = popups->createPopup<ModeSelectorView>(
        nullptr, ui->factory()->createUIContainer(bundle.get(), "modeSelector"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, false, false, PopupLayoutManager::POPUP_LAYER_2);
    // A new view starts without rows; it gets the list kept here, which may still be empty.
    m_modeSelectorView->setChallengesData(m_challengesData);
    m_modeSelectorView->redraw();
    for (const auto type : {ModeSelectorView::ONLINE_SELECTED, ModeSelectorView::CHALLENGE_SELECTED,
                            ModeSelectorView::GUESS_CHALLENGE, ModeSelectorView::COLLECT_REWARD_CHALLENGE})
        relay(*m_modeSelectorView, type);
    // Cannot be relayed like the four above, because the view and this controller use different
    // strings for this event.
    m_modeSelectorView->addListener(ModeSelectorView::GET_SCORES_CHALLENGE, this,
                                    [this] { dispatch(GET_SCORES_CHALLENGE); });
    m_modeSelectorView->addListener(ModeSelectorView::GET_CHALLENGE_SELECTED, this,
                                    &ModeSelectorController::onGetChallenge);
}

void ModeSelectorController::hide()
{
    PopupLayoutManager::close(m_modeSelectorView, this);
}

std::string ModeSelectorController::challengeID() const
{
    // Empty without a popup, so a listener has to read the id before it hides the popup.
    return m_modeSelectorView ? m_modeSelectorView->challengeID() : std::string();
}

void ModeSelectorController::onGetChallenge()
{
    // Without the room the request could not travel.
    if (!apiRoom())
        return;
    auto* lobby = MenusManager::instance();
    const auto me = vantorix::services().getMySocialPlayerHandler();
    // A missing lobby or social player sends an empty name or gender instead of holding the
    // request back. Three replies take the waiting popup down: "addToChallenge",
    // "publicChallengeNoAvailable" and "noMoney".
    send("addToChallenge", lobby ? lobby->profileManager()->name() : std::string(), me ? me->gender() : std::string());
    // A click on the pencil's overlay after the wait only takes it down.
    m_loading.show(PopupLayoutManager::POPUP_LAYER_3, nullptr);
}

void ModeSelectorController::onAddedToChallenge(const vantorix::MultiplayerMessage& message)
{
    m_loading.remove();
    // Stored before the event, whose listeners fetch it through `addedToChallengeID`.
    m_addedToChallengeID = message.getString(0);
    dispatch(ADDED_TO_CHALLENGE);
}

void ModeSelectorController::onNoPublicChallenge()
{
    m_loading.remove();
    dispatch(NO_PUBLIC_CHALLENGE_AVAILABLE);
}

void ModeSelectorController::onNoMoney()
{
    m_loading.remove();
    if (auto* lobby = MenusManager::instance())
        lobby->outOfGold();
}

void ModeSelectorController::onCurrentMoney(const vantorix::MultiplayerMessage& message)
{
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->setGold(message.getInt(0));
}

void ModeSelectorController::destroy()
{
    hide();
    m_loading.remove();
    // The join stops before the room is disconnected, since it tries again for as long as the room
    // is not joined.
    m_join.stop();
    if (const auto room = apiRoom())
        room->disconnect();
    m_challengesData.clear();
    RoomBaseController::destroy();
}

} // namespace game
