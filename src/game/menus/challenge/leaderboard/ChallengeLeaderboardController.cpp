/*
 * Joins a challenge room, gathers the data of one challenge and shows it as a leaderboard. A
 * request stores the challenge and action, shows the loading view and starts the join; the joined
 * room's "getChallengeData" message then fills m_pending. Rows of social players wait there for
 * their profiles, and the last answer opens or refreshes the board. Invitations go from the friend
 * selector through the same room and cause the data to be requested again. Closing the board
 * releases the room and, after a reward has landed, offers the congratulation popup.
 */
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardController.h"

#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/gifting/RequestType.h"
#include "game/menus/logic/players/FriendManager.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Strings.h"
#include "runtime/core/Value.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/multiplayer/Room.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view SOCIAL_PREFIX = "fb";

// Letters, digits, '_' and '-' pass; an empty text, a dot or a slash does not, so "../x" can never
// become part of an avatar path.
bool isPlainName(const std::string& text)
{
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

} // namespace

// The service room is handed to the friend selector. The challenge room is a separate one, taken
// over in onJoined().
void ChallengeLeaderboardController::initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::string playerName,
                                                std::string playerId, std::vector<std::shared_ptr<Friend>> friends)
{
    m_serviceRoom = std::move(serviceRoom);
    m_playerName = std::move(playerName);
    m_playerId = std::move(playerId);
    m_friends = std::move(friends);
    addChildController(m_friendSelector);
    prepareFriendSelector();
}

// Also called from onInvite(), because a selector that has been destroyed needs its delegate and
// its setup again.
void ChallengeLeaderboardController::prepareFriendSelector()
{
    m_friendSelector->setDelegate(this);
    const auto* assets = AssetManager::instance();
    m_friendSelector->initialize(m_serviceRoom, assets ? assets->getAsset(AssetManager::FRIENDS_SELECTOR) : nullptr,
                                 "inviteFriend");
    m_friendSelector->setDestroyOnClose(true);
}

void ChallengeLeaderboardController::showScoresChallenge(const std::string& challengeID)
{
    request(challengeID, SHOW);
}

void ChallengeLeaderboardController::collectRewardChallenge(const std::string& challengeID)
{
    request(challengeID, COLLECT);
}

void ChallengeLeaderboardController::request(const std::string& challengeID, std::string_view action)
{
    m_loadingView.show(PopupLayoutManager::POPUP_LAYER_3,
                       runtime::bound(this, &ChallengeLeaderboardController::onGaveUp));
    // Both are stored before the join starts because makeRequest() reads them from the members, on
    // the first attempt as on later ones.
    m_challengeID = challengeID;
    m_action = action;
    m_join.start([this] { return makeRequest(); }, runtime::bound(this, &ChallengeLeaderboardController::onJoined),
                 [this] { return apiRoom() != nullptr; }, [this] { tryToReconnect(); });
}

void ChallengeLeaderboardController::tryToReconnect()
{
    vantorix::services().getLogger().error(this, "tryToReconnect", "try to reconnect");
    m_join.attempt();
}

// Builds a new room object from the current members each time. The action travels inside the join
// data, so no further message is needed to ask for the scores or the reward.
std::shared_ptr<vantorix::Room> ChallengeLeaderboardController::makeRequest() const
{
    const auto application = vantorix::services().applicationData();
    runtime::Record data;
    data["gameRoomId"] = "0";
    auto request = std::make_shared<vantorix::Room>("", ChallengeRoomJoin::roomType("ChallengeRoom"),
                                                    runtime::Value(std::move(data)));
    runtime::Record joinData;
    joinData["platform"] = ChallengeRoomJoin::platform();
    joinData["version"] = application["version"];
    joinData["site"] = application["site"];
    joinData["challengeID"] = m_challengeID;
    joinData["action"] = m_action;
    request->setJoinData(runtime::Value(std::move(joinData)));
    return request;
}

void ChallengeLeaderboardController::onJoined(const std::shared_ptr<vantorix::Room>& room)
{
    // A different room still held is disconnected before initRoom() takes the new one; joining
    // with the same room leaves it connected.
    if (const auto held = apiRoom(); held && held != room)
        held->disconnect();
    initRoom(room);
    addMessageHandler("getChallengeData", this, &ChallengeLeaderboardController::onChallengeData);
    addMessageHandler("inviteToChallenge", this, &ChallengeLeaderboardController::onInvited);
    // A fresh join starts without a landed reward, so closing the board does not congratulate
    // until onAnimationEnd() has run.
    m_congratulate = false;
}

void ChallengeLeaderboardController::onGaveUp()
{
    m_join.stop();
    if (const auto room = apiRoom())
        room->disconnect();
}

std::string ChallengeLeaderboardController::avatarPath(const std::string& gender)
{
    // The gender comes from another player's client: only a plain name may become part of a path.
    return "/avatar/" + (isPlainName(gender) ? gender : std::string("male")) + ".jpg";
}

std::string ChallengeLeaderboardController::profileAddress(const std::string& socialId)
{
    // The id comes from the server's record or the network's reply: encoded, it cannot lead elsewhere.
    return vantorix::services().applicationData()["socialProfileBaseUrl"].toText() + "/" +
           runtime::percentEncoded(socialId);
}

// The id's prefix decides name and picture. An "fb" row is left without both until onProfile()
// fills them, and a "vorn" row gets the portal picture. Other named players get a picture by
// gender, so "female" gives "/avatar/female.jpg", and nameless ones are shown as "guess".
ChallengeLeaderboardDataEntry ChallengeLeaderboardController::rowOf(const runtime::Value& player,
                                                                    const std::string& myId)
{
    ChallengeLeaderboardDataEntry row;
    row.setPosition(player["position"].toInt());
    // The time is set only if the record has one, so a missing time is not turned into a time of
    // 0.
    if (player.has("timeGuess"))
        row.setTime(player["timeGuess"].toInt());
    const auto id = player["playerID"].toText();
    row.setIsMe(id == myId);
    row.setCoinsReward(player["coinsReward"].toInt());
    const auto name = player["playerName"].toText();
    if (id.starts_with(SOCIAL_PREFIX)) {
        // Named and pictured by the social network's public profile.
    } else if (id.starts_with("vorn")) {
        row.setName(name);
        row.setImageURL(vantorix::contentURL("/avatar/portal.jpg"));
    } else if (!name.empty()) {
        row.setName(name);
        row.setImageURL(vantorix::contentURL(avatarPath(player["playerGender"].toText())));
    } else {
        row.setName("guess");
        row.setImageURL(vantorix::contentURL("/avatar/male.jpg"));
    }
    return row;
}

void ChallengeLeaderboardController::onChallengeData(const vantorix::MultiplayerMessage& message)
{
    // Numbers this set of data. Profile replies carry the number they were requested under, so one
    // requested for set 2 is ignored once set 3 has arrived.
    const unsigned data = ++m_data;
    auto record = runtime::Value::fromJson(message.getString(0)).value_or(runtime::Value());
    const auto bytes = message.getByteArray(1);
    m_pending = {};
    m_pending.picture.assign(bytes.begin(), bytes.end());
    // The third argument is read only for the player's own challenge and only if the message has
    // one; otherwise -1 stands for no progress.
    m_pending.xpProgress = record["isCreatedByMe"].toBool() && message.length() > 2 ? message.getNumber(2) : -1;
    const bool over = record["isRewardCalculated"].toBool();
    for (const auto& player : record["challengePlayers"].list()) {
        auto row = rowOf(player, m_playerId);
        row.setIsChallengeOver(over);
        // The player's own row shows the reward from the record itself, replacing the one in the
        // player entry.
        if (row.isMe())
            row.setCoinsReward(record["coinsReward"].toInt());
        const auto id = player["playerID"].toText();
        // Kept parallel to the rows, one entry each: "fb123" is stored as "123", and a player
        // outside the network as an empty string. onProfile() relies on equal indices in both
        // lists.
        m_pending.socialIds.push_back(id.starts_with(SOCIAL_PREFIX) ? id.substr(SOCIAL_PREFIX.size()) : std::string());
        m_pending.rows.push_back(std::move(row));
    }
    m_pending.record = std::move(record);
    // Counted in full before the first fetch, so an early reply cannot bring the count to zero
    // while others are still to be requested.
    for (const auto& socialId : m_pending.socialIds)
        if (!socialId.empty())
            ++m_pending.waiting;
    if (m_pending.waiting == 0)
        return openLeaderboard();
    // All profiles are asked for at once; the board opens when the last has answered or failed.
    for (const auto& socialId : m_pending.socialIds)
        if (!socialId.empty())
            runtime::fetch(profileAddress(socialId),
                           runtime::bound(this, [this, data, socialId](const runtime::Response& response) {
                               onProfile(data, socialId, response);
                           }));
}

void ChallengeLeaderboardController::onProfile(unsigned data, const std::string& socialId,
                                               const runtime::Response& response)
{
    // Besides outdated replies, this turns away one that comes when nothing is awaited;
    // decrementing the unsigned count from 0 would wrap around.
    if (data != m_data || m_pending.waiting == 0)
        return;
    const auto profile = response.ok() ? runtime::Value::fromJson(response.body) : std::nullopt;
    const auto id = profile && profile->isRecord() ? (*profile)["id"].toText() : std::string();
    const auto name = profile && profile->isRecord() ? (*profile)["first_name"].toText() : std::string();
    // The reply names its row by its id; one that names none, or cannot be read, leaves the row out.
    if (!id.empty() && id == socialId)
        for (std::size_t index = 0; index < m_pending.rows.size(); ++index)
            if (m_pending.socialIds[index] == id) {
                m_pending.rows[index].setName(name);
                m_pending.rows[index].setImageURL(profileAddress(id) + "/picture");
            }
    // Failed and unreadable replies count down too, so one missing profile does not keep the board
    // closed.
    if (--m_pending.waiting == 0)
        openLeaderboard();
}

void ChallengeLeaderboardController::openLeaderboard()
{
    m_loadingView.remove();
    const auto& record = m_pending.record;
    // A board that is already open is reused and keeps its listeners, so a refresh after an
    // invitation does not register them twice.
    if (!m_leaderboard) {
        m_leaderboard = challenges::showPopup<ChallengeLeaderboardView>(
            AssetManager::CHALLENGE_LEADERBOARD_ASSETS, "challengeLB", PopupLayoutManager::POPUP_LAYER_3);
        if (!m_leaderboard)
            return;
        m_leaderboard->addListener(ChallengeLeaderboardView::CLOSE, this, &ChallengeLeaderboardController::onClose);
        m_leaderboard->addListener(ChallengeLeaderboardView::INVITE, this, &ChallengeLeaderboardController::onInvite);
        m_leaderboard->addListener(ChallengeLeaderboardView::ANIMATION_END, this,
                                   &ChallengeLeaderboardController::onAnimationEnd);
    }
    // Invitations and later data requests use the id from the record from here on.
    m_challengeID = record["ID"].toText();
    auto& view = *m_leaderboard;
    view.setPlayersData(std::move(m_pending.rows));
    view.word = record["word"].toText();
    view.timeLeft = record["timeLeft"].toInt();
    view.isCreatedByMe = record["isCreatedByMe"].toBool();
    view.challengeReported = record["challengeReported"].toBool();
    view.isRewardCalculated = record["isRewardCalculated"].toBool();
    view.collectReward = record["rewardCollected"].toBool();
    view.coinsReward = record["coinsReward"].toInt();
    view.xpReward = record["xpReward"].toInt();
    m_coinsReward = view.coinsReward;
    m_xpReward = view.xpReward;
    m_xpProgress = m_pending.xpProgress;
    view.challengeByteArray = std::move(m_pending.picture);
    // Cleared only now because `record` refers into m_pending; clearing it earlier would empty the
    // fields still being read.
    m_pending = {};
    view.redraw();
}

// Reached from the board's own event or, if it was closed during the flight, from m_unseenLanding.
void ChallengeLeaderboardController::onAnimationEnd()
{
    m_unseenLanding.stop();
    dispatch(REQUEST_UPDATE);
    m_congratulate = true;
}

void ChallengeLeaderboardController::onInvite()
{
    // The selector destroys itself after each close.
    if (!m_friendSelector->apiRoom())
        prepareFriendSelector();
    m_friendSelector->openPopup("CHALLENGE", "challenge", m_friends,
                                {{"title", "Plumaroo Challenge"},
                                 {"message", m_playerName + " has sent you a drawing challenge. Go guess it now!"}},
                                RequestType::GUESS_REQUEST, nullptr, false, true);
}

// Nothing is sent unless the response has both a request id and recipients. Recipients "12,34" go
// to the room as "fb12,fb34", the form in which player ids arrive.
void ChallengeLeaderboardController::sentRequestToUser(FriendSelectorController& /*selector*/,
                                                       const runtime::Value& response, std::string_view /*requestType*/)
{
    const auto request = response["request"].toText();
    const auto recipients = FriendSelectorController::recipientsOf(response);
    if (request.empty() || recipients.empty())
        return;
    std::vector<std::string> players;
    for (const auto& id : runtime::split(recipients, ","))
        players.push_back("fb" + id);
    send("inviteToChallenge", m_challengeID, runtime::join(players, ","));
}

// Requests the data again, which comes back through onChallengeData() and redraws the board. The
// delegate is cleared before the selector is destroyed, so the teardown does not call back into
// this controller.
void ChallengeLeaderboardController::onInvited()
{
    send("getChallengeData", m_challengeID);
    m_friendSelector->setDelegate(nullptr);
    m_friendSelector->destroy();
}

// The pointer is emptied first, so a nested call finds no board to close a second time. The room
// is disconnected even if no board was open.
void ChallengeLeaderboardController::closeLeaderboard()
{
    if (const auto view = std::exchange(m_leaderboard, nullptr)) {
        // Read while the view is still intact, before destroy() below.
        const bool flying = view->flying();
        if (auto* popups = PopupLayoutManager::instance())
            popups->removePopup(view);
        // With its listeners gone the view can no longer report the end of the flight, which
        // leaves that to the timer alone. The timer runs its full time from the moment of closing,
        // however far the flight had come.
        view->removeListeners(this);
        view->destroy();
        // The rest of the flight passes unseen, and its end still reports the reward.
        if (flying)
            m_unseenLanding.once(UNSEEN_FLIGHT, this, &ChallengeLeaderboardController::onAnimationEnd);
    }
    if (const auto room = apiRoom())
        room->disconnect();
}

void ChallengeLeaderboardController::onClose()
{
    closeLeaderboard();
    // The congratulation needs a reward that has landed since the latest join, and is not opened
    // on top of one already showing.
    if (!m_congratulate || m_congratulation)
        return;
    m_congratulation = challenges::showPopup<InviteCreateNewChallengeView>(AssetManager::CHALLENGE, "congratsPopup",
                                                                           PopupLayoutManager::POPUP_LAYER_7);
    if (!m_congratulation)
        return;
    m_congratulation->addListener(InviteCreateNewChallengeView::CLOSE, this,
                                  &ChallengeLeaderboardController::closeCongratulation);
    m_congratulation->addListener(InviteCreateNewChallengeView::NEW_CHALLENGE, this, [this] {
        dispatch(CREATE_CHALLENGE);
        closeCongratulation();
    });
}

void ChallengeLeaderboardController::closeCongratulation()
{
    PopupLayoutManager::close(m_congratulation, this);
    if (const auto room = apiRoom())
        room->disconnect();
}

void ChallengeLeaderboardController::destroy()
{
    m_friendSelector->setDelegate(nullptr);
    m_friendSelector->destroy();
    m_join.stop();
    // Makes profile replies still under way outdated, so they cannot open a board after teardown.
    ++m_data;
    m_pending = {};
    m_loadingView.remove();
    // Removed before closing, so that closing the view cannot reach onClose() and bring up the
    // congratulation.
    if (m_leaderboard)
        m_leaderboard->removeListeners(this);
    closeLeaderboard();
    // Must follow closeLeaderboard(), which starts this timer when a reward was still flying.
    m_unseenLanding.stop();
    closeCongratulation();
    // The base goes last because the closing steps above still use apiRoom().
    RoomBaseController::destroy();
}

} // namespace game
