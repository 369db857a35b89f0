#pragma once

#include "protocol/messages/Layout.h"

// The lobby's service room, which each logged-in client holds for as long as it runs.
namespace protocol::service::request {

/// The social ids of the friends who play too.
struct AddFriends {
    static constexpr std::string_view TYPE = "addFriends";
    std::vector<std::string> ids;
};

struct GetWeeklyProgressData {
    static constexpr std::string_view TYPE = "getWeeklyProgressData";
};

struct GetUserData {
    static constexpr std::string_view TYPE = "getUserData";
};

struct GetRooms {
    static constexpr std::string_view TYPE = "getRooms";
};

struct GetPlayerTickets {
    static constexpr std::string_view TYPE = "getplayertickets";
};

struct GetWeeklyTeamBonus {
    static constexpr std::string_view TYPE = "getWeeklyTeamBonus";
};

struct CheckPayVaultTickets {
    static constexpr std::string_view TYPE = "checkPayVaultTickets";
};

struct GetDailyTickets {
    static constexpr std::string_view TYPE = "getDailyTickets";
};

/// The kinds wanted, joined by "|".
struct GetGiftMessage {
    static constexpr std::string_view TYPE = "getGiftMessage";
    std::optional<std::string> kinds;
};

struct InformSoundState {
    static constexpr std::string_view TYPE = "informSoundState";
};

struct ToggleMusic {
    static constexpr std::string_view TYPE = "toggleMusic";
};

struct ToggleSound {
    static constexpr std::string_view TYPE = "toggleSound";
};

struct StoreVisited {
    static constexpr std::string_view TYPE = "storevisited";
};

/// The whole mask of tutorials seen.
struct SetTutorialStep {
    static constexpr std::string_view TYPE = "setTutorialStep";
    int mask = 0;
};

/// The room's index, from 0. Sent once the store has confirmed the room; the server takes its gold price.
struct CheckBuyRoom {
    static constexpr std::string_view TYPE = "checkBuyRoom";
    int room = 0;
};

struct CheckVersion {
    static constexpr std::string_view TYPE = "checkVersion";
};

struct GetStoreTutorialStep {
    static constexpr std::string_view TYPE = "getstoretutorialstep";
};

struct BuyBasicPalette {
    static constexpr std::string_view TYPE = "buybasicpalette";
};

/// The lobby room's id.
struct ValidateTicketsCredit {
    static constexpr std::string_view TYPE = "validateticketscredit";
    std::string room;
};

struct CheckAndroidPurchases {
    static constexpr std::string_view TYPE = "checkAndroidPurchases";
};

/// A product key.
struct SetAvatar {
    static constexpr std::string_view TYPE = "setAvatar";
    std::string key;
};

/// A product key.
struct SetClock {
    static constexpr std::string_view TYPE = "setClock";
    std::string key;
};

struct GetUserStatistics {
    static constexpr std::string_view TYPE = "getUserStatistics";
};

/// A lobby room's id; without one, every room's.
struct GetAchievements {
    static constexpr std::string_view TYPE = "getAchievements";
    std::optional<std::string> room;
};

struct GetGoals {
    static constexpr std::string_view TYPE = "getGoals";
    std::string achievement;
};

struct BuyGoal {
    static constexpr std::string_view TYPE = "buyGoal";
    std::string goal;
};

struct PendingAchievementRewards {
    static constexpr std::string_view TYPE = "pendingAchievementRewards";
};

struct CollectAchievementReward {
    static constexpr std::string_view TYPE = "collectAchievementReward";
    std::string achievement;
};

/// Sent after a purchase in the store, which may have met a goal.
struct CheckStoreAchievements {
    static constexpr std::string_view TYPE = "checkStoreAchievements";
};

/// A friend's server id, "fb" and the social id.
struct GetRoomForPlayer {
    static constexpr std::string_view TYPE = "getRoomForPlayer";
    std::string player;
};

/// "GIFT", "INVITE" or "GUESS".
struct GetFBRequestsOfDay {
    static constexpr std::string_view TYPE = "getFBRequestsOfDay";
    std::string kind;
};

/// The social request's id and its recipients' social ids joined by ","; a gift that answers an ask names it.
struct AddFBRequest {
    static constexpr std::string_view TYPE = "addFBRequest";
    std::string request;
    std::string recipients;
    std::string kind;
    std::optional<std::string> answered;
};

struct AcceptGift {
    static constexpr std::string_view TYPE = "acceptGift";
    std::string request;
};

struct GetWarnData {
    static constexpr std::string_view TYPE = "getWarnData";
};

struct GetReportProcessedData {
    static constexpr std::string_view TYPE = "getReportProcessedData";
};

} // namespace protocol::service::request

namespace protocol::service {

/// Reporting status bits: 1 banned, 2 warned, 4 a report was processed.
struct Init {
    static constexpr std::string_view TYPE = "init";
    int tutorial = 0;
    int reportingStatus = 0;
    bool firstUse = false;
    int matchmakingThreshold = 0;
    bool storeVisited = false;
};

struct DeprecatedClientVersion {
    static constexpr std::string_view TYPE = "deprecatedClientVersion";
};

struct OnMaintenanceMode {
    static constexpr std::string_view TYPE = "onMaintenanceMode";
};

struct TeamBonus {
    int friends = 0;
    int gold = 0;
};

struct WeeklyProgressData {
    static constexpr std::string_view TYPE = "weeklyProgressData";
    std::vector<TeamBonus> bonuses;
};

/// The short form, which only says how many friends are still to be reported.
struct FriendOffline {
    static constexpr std::string_view TYPE = "friendOffline";
    int friendsLeft = 0;
};

/// A friend who plays. `lastSeen` is a UTC time, "YYYY-MM-DD HH:MM:SS", or empty.
struct FriendRecord {
    std::string id;
    std::string name;
    int xp = 0;
    int level = 1;
    std::string lastSeen;
    int avatar = 0;
    int friendsLeft = 0;
    bool sentGift = false;
    bool askedGift = false;
    int gold = 0;
};

struct FriendIsOnline {
    static constexpr std::string_view TYPE = "friendOnline";
    FriendRecord record;
};

struct FriendIsOffline {
    static constexpr std::string_view TYPE = "friendOffline";
    FriendRecord record;
};

/// A friend's match, or only the friend's id when it plays none.
struct FriendRoomId {
    static constexpr std::string_view TYPE = "friendRoomId";
    std::string player;
    struct Where {
        std::string lobbyRoom;
        std::string matchRoom;
    };
    std::optional<Where> where;
};

/// The social ids already sent a request of the kind today; the type ends with the kind.
struct RequestsOfDay {
    std::vector<std::string> recipients;
};

/// `gold` is the new balance.
struct GiftAccepted {
    static constexpr std::string_view TYPE = "acceptGift";
    std::string request;
    std::optional<int> gold;
};

struct AskProcessed {
    static constexpr std::string_view TYPE = "askProcessed";
    std::string request;
    std::optional<int> gold;
};

/// The picture that the player was warned for.
struct WarnData {
    static constexpr std::string_view TYPE = "getWarnData";
    Bytes picture;
};

/// "warn" or "ban", and the name of the player whom the report was about.
struct ReportProcessedData {
    static constexpr std::string_view TYPE = "getReportProcessedData";
    std::string outcome;
    std::string name;
};

/// `xp` counts from the start of the level.
struct UserData {
    static constexpr std::string_view TYPE = "getUserData";
    int gold = 0;
    int xp = 0;
    int xpToNext = 0;
    double progress = 0;
    int level = 0;
};

/// The player's progress toward the next level, after experience gained in the lobby.
struct XPProgressBar {
    static constexpr std::string_view TYPE = "XPProgressBar";
    double progress = 0;
};

struct PlayerTickets {
    static constexpr std::string_view TYPE = "getplayertickets";
    int unused = 0;
    int tickets = 0;
};

/// Achievements are "id,nameKey,0|1,roomId,gold,xpFraction,orderId" records joined by "|".
struct LobbyRoom {
    std::string id;
    std::string name;
    std::string description;
    int unused = 0;
    double payout = 0;
    int cost = 0;
    int neededXp = 0;
    bool available = false;
    std::string achievements;
    /// In gold.
    int buyPrice = 0;
    bool onSale = false;
};

struct RoomsData {
    static constexpr std::string_view TYPE = "roomsData";
    std::vector<LobbyRoom> rooms;
};

struct BuyRoom {
    static constexpr std::string_view TYPE = "buyRoom";
    int room = 0;
    int gold = 0;
};

/// The client adds the gold to the balance it shows.
struct WeeklyTeamBonus {
    static constexpr std::string_view TYPE = "weeklyTeamBonus";
    int friends = 0;
    int gold = 0;
};

struct DailyTickets {
    static constexpr std::string_view TYPE = "getDailyTickets";
    int tickets = 0;
    int unused = 0;
    int gold = 0;
};

struct Gift {
    std::string requestId;
    std::string sender;
    std::string kind;
};

struct GiftMessage {
    static constexpr std::string_view TYPE = "giftMessage";
    std::vector<Gift> gifts;
};

struct MusicChange {
    static constexpr std::string_view TYPE = "musicChange";
    bool on = false;
};

struct SoundsChange {
    static constexpr std::string_view TYPE = "soundsChange";
    bool on = false;
};

struct StoreTutorialStep {
    static constexpr std::string_view TYPE = "getstoretutorialstep";
    int step = 0;
};

struct BasicPaletteGiven {
    static constexpr std::string_view TYPE = "buybasicpalette";
};

/// The credit suffices: the request comes back as it was.
struct TicketsCreditValid {
    static constexpr std::string_view TYPE = "validateticketscredit";
    std::string room;
};

struct PurchasesApplied {
    static constexpr std::string_view TYPE = "checkAndroidPurchases";
};

struct UserStatistics {
    static constexpr std::string_view TYPE = "getUserStatistics";
    int plays = 0;
    int wins = 0;
    int losses = 0;
    int level = 0;
    int wordsGuessed = 0;
    int peopleWhoGuessed = 0;
    int drawings = 0;
    int warnings = 0;
    int friends = 0;
    int unlockedRooms = 0;
    int rank = 0;
    int achievements = 0;
    int avatars = 0;
};

/// `xp` is a share of a level; `orderId` picks the icon, from 1.
struct AchievementRow {
    std::string id;
    std::string nameKey;
    bool accomplished = false;
    std::string room;
    int gold = 0;
    double xp = 0;
    int orderId = 0;
};

struct Achievements {
    static constexpr std::string_view TYPE = "getAchievements";
    std::vector<AchievementRow> achievements;
};

/// A prerequisite that is an achievement has its name as key, no counts and no price.
struct GoalRow {
    std::string id;
    std::string descriptionKey;
    bool accomplished = false;
    int current = 0;
    int total = 0;
    int target = 0;
    int price = 0;
    std::string room;
    bool isAchievement = false;
    bool isPrerequisite = false;
};

/// Prerequisites first.
struct Goals {
    static constexpr std::string_view TYPE = "getGoals";
    std::vector<GoalRow> goals;
};

struct AchievementsAccomplished {
    static constexpr std::string_view TYPE = "achievementsAccomplished";
    std::vector<std::string> ids;
};

/// `xp` is absolute; `progress` is where the level stands once this reward and those before it are collected.
struct PendingReward {
    std::string id;
    std::string nameKey;
    int gold = 0;
    int xp = 0;
    int orderId = 0;
    double progress = 0;
};

struct PendingAchievementRewards {
    static constexpr std::string_view TYPE = "pendingAchievementRewards";
    std::vector<PendingReward> rewards;
};

} // namespace protocol::service
