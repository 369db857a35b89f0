/*
 * Brings the player from the lobby into a match and back. A choice of lobby room or of one known
 * match room is stored, the service room is asked to check the credit, and the echo of that
 * message opens a numbered entry. The entry then goes through an ad, a search or direct join, and
 * the hand-over to the gameplay manager. Ad, listing, join and error callbacks carry the entry
 * number, so those of an abandoned entry can be recognised. init has to run first: without the
 * service room no credit request is sent.
 */
#include "game/menus/MenusToGameTransition.h"

#include "game/BackgroundManager.h"
#include "game/gameplay/GameplayManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/preloader/LoadingViewBase.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/tickets/TicketsMessages.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/services/Environment.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ad/AdManager.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIImageHolder.h"

namespace game {

namespace {

void hideLoading()
{
    if (auto* loading = LoadingViewBase::i())
        loading->hide();
}

} // namespace

// Made here and kept for every match, so isActive can be asked before the first match has begun.
MenusToGameTransition::MenusToGameTransition() : m_gamePlayManager(std::make_shared<GameplayManager>()) {}

MenusToGameTransition::~MenusToGameTransition() = default;

void MenusToGameTransition::init(std::shared_ptr<vantorix::Room> lobbyRoom,
                                 std::shared_ptr<vantorix::ContentAsset> inGameAsset)
{
    m_lobbyRoom = std::move(lobbyRoom);
    m_contentAsset = std::move(inGameAsset);
    // Registered through the member because the parameter has been moved from. The room must not
    // be null, and destroy takes off this same handler.
    m_lobbyRoom->addMessageHandler(TicketsMessages::VALIDATE_TICKETS_CREDIT, this,
                                   &MenusToGameTransition::onCreditValidated);
}

void MenusToGameTransition::loadGameRoomType(std::shared_ptr<GameRoom> room)
{
    m_selectedRoom = std::move(room);
    // Drops the id of an earlier direct join, so a null room leaves nothing chosen and sendCredit
    // stays silent.
    m_selectedRoomId.clear();
    sendCredit();
}

void MenusToGameTransition::loadRoom(const std::string& roomId, const std::string& gameRoomId)
{
    // sendCredit and start test the selected room before the id, so one left from an earlier
    // choice would win over this match room.
    m_selectedRoom = nullptr;
    m_selectedRoomId = roomId;
    m_joinedGameRoomId = gameRoomId;
    sendCredit();
}

void MenusToGameTransition::sendCredit()
{
    if (!m_lobbyRoom)
        return;
    // Both branches send the id of the lobby room; for a direct join that is the stored
    // gameRoomId, not the id of the match room.
    if (m_selectedRoom)
        m_lobbyRoom->send(TicketsMessages::VALIDATE_TICKETS_CREDIT, m_selectedRoom->id());
    else if (!m_selectedRoomId.empty())
        m_lobbyRoom->send(TicketsMessages::VALIDATE_TICKETS_CREDIT, m_joinedGameRoomId);
}

void MenusToGameTransition::onCreditValidated()
{
    // One way in at a time: a second press before the first echo must not build a second match.
    if (m_entry || m_gamePlayManager->isActive())
        return;
    // Numbers are not reused when an entry is cancelled. If entry 1 is cancelled and the next
    // press opens entry 2, a late answer to 1 finds m_entry at 2, or empty in between, and
    // current(1) is false both times.
    const unsigned entry = ++m_entries;
    // Set before the ad is shown, so a further echo during the ad is already turned away.
    m_entry = entry;
    if (auto* loading = LoadingViewBase::i())
        loading->display(std::string(CONNECTING));
    const auto ads = vantorix::services().getAdManager();
    if (!ads) {
        start(entry);
        return;
    }
    // The entry may be cancelled while the ad is up, hence the check before going on.
    ads->showInterstitial("QX_Match", runtime::bound(this, [this, entry] {
                              if (current(entry))
                                  start(entry);
                          }));
}

void MenusToGameTransition::start(unsigned entry)
{
    auto* lobby = MenusManager::instance();
    if (lobby) {
        lobby->disableWonAchievements();
        lobby->topBarView()->setVisible(true);
    }
    // A new holder for this entry, filled with the room's background once the match is shown.
    if (const auto ui = vantorix::services().getUIManager())
        m_backgroundImageHolder = ui->factory()->createUIImageHolder();
    if (m_selectedRoom) {
        runtime::Record data;
        data["gameRoomId"] = m_selectedRoom->id();
        // The id is empty because no match room is known yet; type and gameRoomId describe the
        // rooms to list.
        const auto request =
            std::make_shared<vantorix::Room>("", std::string(MATCH_ROOM_TYPE), runtime::Value(std::move(data)));
        vantorix::services().getRoomsManager()->listRooms(
            request, 0, vantorix::RoomsManager::NO_LIMIT,
            runtime::bound(
                this,
                [this, entry](const std::vector<std::shared_ptr<vantorix::Room>>& rooms) { onListed(entry, rooms); }),
            runtime::bound(this, [this, entry](const std::string& error) { fail(entry, error); }));
    } else if (!m_selectedRoomId.empty()) {
        runtime::Record data;
        data["gameRoomId"] = m_joinedGameRoomId;
        auto request = std::make_shared<vantorix::Room>(m_selectedRoomId, std::string(MATCH_ROOM_TYPE),
                                                        runtime::Value(std::move(data)));
        runtime::Record first;
        first["first_name"] = joinData(false)["first_name"];
        request->setJoinData(runtime::Value(std::move(first)));
        join(entry, request, false);
    } else {
        // Reached, for example, when exitGame cleared both choices before the credit echo came.
        // fail then closes the entry just opened and takes the loading screen down.
        fail(entry, "Invalid room! could not join");
    }
}

// Without a player handler the name and id are sent as empty texts rather than left out. The full
// form adds platform, version and site.
runtime::Value MenusToGameTransition::joinData(bool full) const
{
    const auto me = vantorix::services().getMySocialPlayerHandler();
    runtime::Record data;
    data["first_name"] = me ? me->name() : std::string();
    data["id"] = me ? me->id() : std::string();
    if (full) {
        // Only the beginning counts: "IOS-x" is sent as "IOS", and whatever does not start that
        // way as "FB".
        const bool ios = runtime::Environment::current().platform.starts_with("IOS");
        const auto application = vantorix::services().applicationData();
        data["platform"] = ios ? "IOS" : "FB";
        data["version"] = application["version"];
        data["site"] = application["site"];
    }
    return runtime::Value(std::move(data));
}

void MenusToGameTransition::onListed(unsigned entry, const std::vector<std::shared_ptr<vantorix::Room>>& rooms)
{
    if (!current(entry))
        return;
    const std::string excluded = vantorix::services().applicationData()["excludedMatchRoomId"].toText();
    for (const auto& listed : rooms) {
        // The limit itself is already too many: with a limit of 4, a room of 4 players is passed
        // over and one of 3 is joined. At the initial limit of 0 no listed room qualifies, so a
        // new one is made.
        if (listed->onlineUsers() >= m_enterRoomWithLessThanPlayers || listed->id() == excluded)
            continue;
        auto request = std::make_shared<vantorix::Room>(listed->id(), listed->type(), listed->data());
        request->setJoinData(joinData(true));
        join(entry, request, false);
        return;
    }
    // No listed room would do, so one is created for the same lobby room, again with an empty id.
    runtime::Record data;
    data["gameRoomId"] = m_selectedRoom->id();
    data["started"] = "_";
    auto request = std::make_shared<vantorix::Room>("", std::string(MATCH_ROOM_TYPE), runtime::Value(std::move(data)));
    request->setJoinData(joinData(true));
    join(entry, request, true);
}

void MenusToGameTransition::join(unsigned entry, const std::shared_ptr<vantorix::Room>& request, bool creates)
{
    auto onOk =
        runtime::bound(this, [this, entry](const std::shared_ptr<vantorix::Room>& room) { onJoined(entry, room); });
    auto onErr = runtime::bound(this, [this, entry](const std::string& error) { fail(entry, error); });
    const auto rooms = vantorix::services().getRoomsManager();
    if (creates)
        rooms->createJoinRoom(request, std::move(onOk), std::move(onErr));
    else
        rooms->joinRoom(request, std::move(onOk), std::move(onErr));
}

void MenusToGameTransition::onJoined(unsigned entry, const std::shared_ptr<vantorix::Room>& room)
{
    auto* lobby = MenusManager::instance();
    // The join succeeded but nobody waits for it any more; without the disconnect the player would
    // stay connected to a match that is not shown.
    if (!current(entry) || !lobby) {
        room->disconnect();
        return;
    }
    // The lobby room is looked up from the match room's own data, since a direct join has no
    // selected room until this point.
    const std::string gameRoomId = room->data()["gameRoomId"].toText();
    const auto selected = lobby->roomsManager()->getRoomById(gameRoomId);
    if (!selected) {
        room->disconnect();
        fail(entry, "match room of an unknown lobby room \"" + gameRoomId + "\"");
        return;
    }
    // From here on the gameplay manager's isActive, no longer m_entry, has to keep a second entry
    // out.
    m_entry.reset();
    m_room = room;
    m_selectedRoom = selected;
    m_gamePlayManager->setLobby(lobby);
    // Lobby and exit handler are set before init, so the match starts with its way back in place.
    m_gamePlayManager->setExitGameHandler(runtime::bound(this, &MenusToGameTransition::onExitGameHandler));
    m_gamePlayManager->init(room, m_contentAsset);
    lobby->onMatchStarted();

    const auto sounds = vantorix::services().getSoundManager();
    const auto url = selected->bgmURL();
    // Runs after the music has loaded, by which time the match may be over; then the menu must
    // stay visible. The room is captured by value, so a later choice does not change the track or
    // background.
    auto onMusic = runtime::bound(this, [this, selected] {
        if (!m_gamePlayManager->isActive())
            return;
        if (const auto music = vantorix::services().getSoundManager(); music && music->soundExists(selected->bgmName()))
            music->playMusic(selected->bgmName(), true);
        if (auto* hub = MenusManager::instance())
            hub->hideMainMenu();
        hideLoading();
        if (!m_backgroundImageHolder)
            return;
        m_backgroundImageHolder->loadImageFromURL(nullptr, selected->backgroundURL(), false,
                                                  runtime::bound(this, [](vantorix::UIImageHolder& holder) {
                                                      if (auto* background = BackgroundManager::instance())
                                                          background->setBackgroundImage(holder);
                                                  }));
    });
    // An empty address is passed as no address. Without a sound manager the step runs directly,
    // because it also hides the menu and the loading screen.
    if (sounds)
        sounds->loadSound(selected->bgmName(), url.empty() ? std::nullopt : std::optional(url), std::move(onMusic));
    else
        onMusic();
}

void MenusToGameTransition::fail(unsigned entry, const std::string& error)
{
    // A late error is neither logged nor allowed to hide the loading screen of a newer entry.
    if (!current(entry))
        return;
    vantorix::services().getLogger().error(this, "join", error);
    m_entry.reset();
    hideLoading();
}

void MenusToGameTransition::onExitGameHandler()
{
    // Cleared before the lobby check, so room() is null after a match even when the lobby is gone.
    m_room = nullptr;
    auto* lobby = MenusManager::instance();
    if (!lobby)
        return;
    lobby->showMainMenu();
    lobby->showDailyTickets();
    if (auto* background = BackgroundManager::instance())
        background->removeBackground();
    lobby->shopController()->setGameRoom(nullptr);
    lobby->onBackMainMenuHandler();
}

// Requests under way are not called back; emptying m_entry is what makes their answers count for
// nothing.
void MenusToGameTransition::cancelEntry()
{
    if (m_entry) {
        m_entry.reset();
        hideLoading();
    }
}

void MenusToGameTransition::exitGame()
{
    m_selectedRoom = nullptr;
    m_selectedRoomId.clear();
    cancelEntry();
    m_gamePlayManager->exitGame();
}

void MenusToGameTransition::handleKeyDown(const runtime::KeyEvent& event)
{
    m_gamePlayManager->handleKeyDown(event);
}

void MenusToGameTransition::destroy()
{
    cancelEntry();
    // Taken off before the match is ended, or onExitGameHandler would run and lead back to the
    // home screen with the daily tickets. The parts of it still wanted are repeated below.
    m_gamePlayManager->setExitGameHandler(nullptr);
    m_gamePlayManager->exitGame();
    m_room = nullptr;
    m_backgroundImageHolder = nullptr;
    auto* lobby = MenusManager::instance();
    if (lobby)
        lobby->showMainMenu();
    if (auto* background = BackgroundManager::instance())
        background->removeBackground();
    if (lobby)
        lobby->shopController()->setGameRoom(nullptr);
    if (m_lobbyRoom)
        m_lobbyRoom->removeMessageHandler(TicketsMessages::VALIDATE_TICKETS_CREDIT, this,
                                          &MenusToGameTransition::onCreditValidated);
}

} // namespace game
