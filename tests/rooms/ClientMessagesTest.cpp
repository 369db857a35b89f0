#include "server/rooms/RoomTypes.h"
#include "support/SourceText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace server::testing {
namespace {

using support::sources;

struct Sent {
    std::string_view room;
    std::set<std::string_view> types;
};

/// Every message that the game sends, by the kind of room it goes to. The tool bar, the canvas and the guessing
/// tools run on the match room and on the challenge rooms alike.
const std::vector<Sent> CLIENT_SENDS = {
    {"ServiceRoom9",
     {"acceptGift",
      "addFBRequest",
      "addFriends",
      "buy",
      "buyGoal",
      "buybasicpalette",
      "checkAndroidPurchases",
      "checkBuyRoom",
      "checkPayVaultTickets",
      "checkStoreAchievements",
      "checkVersion",
      "collectAchievementReward",
      "getAchievements",
      "getColors",
      "getDailyTickets",
      "getFBRequestsOfDay",
      "getGiftMessage",
      "getGoals",
      "getProducts",
      "getReportProcessedData",
      "getRewardID",
      "getRoomForPlayer",
      "getRooms",
      "getUserData",
      "getUserStatistics",
      "getWarnData",
      "getWeeklyProgressData",
      "getWeeklyTeamBonus",
      "getplayertickets",
      "getstoretutorialstep",
      "informSoundState",
      "pendingAchievementRewards",
      "setAvatar",
      "setClock",
      "setTutorialStep",
      "storevisited",
      "toggleMusic",
      "toggleSound",
      "validateticketscredit"}},
    {"Zolvane9", {"addTime",      "buy",           "changeAvatar", "checkStoreAchievements",
                  "chooseWord",   "clear",         "getColors",    "getProducts",
                  "getRewardID",  "getUserData",   "guess",        "hint",
                  "init",         "inroundplay",   "lineDraw",     "playAgain",
                  "playerReport", "setBackground", "skipRound",    "stencilDraw"}},
    {"ChallengesRoomV010300", {"addToChallenge", "getChallenges"}},
    {"DrawingRoomV010300",
     {"buy", "buyWords", "checkStoreAchievements", "clear", "getColors", "getProducts", "getUserData",
      "sendChallenge"}},
    {"GuessingRoomV010300", {"guess", "hint", "initChallenge", "playerReport"}},
    {"ChallengeRoomV010300", {"getChallengeData", "inviteToChallenge"}},
};

/// Sent, and dropped on purpose: each has its reason.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> NEEDS_NO_ANSWER = {};

/// Sending code that nothing in the game reaches.
const std::set<std::string_view> UNREACHED = {"getChallengeInfo", "save"};

TEST(ClientMessages, EveryMessageTheGameSendsHasAHandlerInItsRoom)
{
    for (const auto& [room, types] : CLIENT_SENDS)
        for (const auto type : types)
            EXPECT_TRUE(roomHandles(room, type) || NEEDS_NO_ANSWER.contains({room, type}))
                << '"' << type << "\" reaches no handler in " << room;
    for (const auto& [sent, reason] : NEEDS_NO_ANSWER) {
        EXPECT_FALSE(roomHandles(sent.first, sent.second))
            << '"' << sent.second << "\" is handled in " << sent.first << " now; take it off the list";
        const auto room = std::ranges::find(CLIENT_SENDS, sent.first, &Sent::room);
        EXPECT_TRUE(room != CLIENT_SENDS.end() && room->types.contains(sent.second))
            << '"' << sent.second << "\" is not sent to " << sent.first << " (" << reason << ")";
    }
}

/// Each name with the texts that it is given, as in `NAME = "text"`.
std::multimap<std::string, std::string> namedTexts(const std::string& text, const std::regex& pattern)
{
    std::multimap<std::string, std::string> named;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        named.emplace((*match)[1].str(), (*match)[2].str());
    return named;
}

/// The message types that the game's code hands to a room, read from its sources: literals, named constants and
/// the protocol's layouts. A type held in a variable is found where that variable's caller names it.
std::set<std::string> typesInSources()
{
    const std::filesystem::path root(PLUMAROO_SOURCE_DIR);
    const std::string game = sources(root / "src/game");
    const auto constants = namedTexts(game, std::regex(R"re(\b([A-Z][A-Z0-9_]*)\s*=\s*"([^"]+)")re"));
    const auto layouts =
        namedTexts(sources(root / "src/protocol/messages"),
                   std::regex(R"re(struct (\w+) \{\s*static constexpr std::string_view TYPE = "([^"]+)")re"));
    const std::regex call(R"re(\b(?:send|createMessage|sendBuilt|sendValues)\(\s*([A-Za-z_:]+|"[^"]*"))re");
    std::set<std::string> types;
    std::istringstream lines(game);
    for (std::string line; std::getline(lines, line);) {
        // Requests of the social network go through the messages manager, not a room.
        if (line.find("messages->") != std::string::npos)
            continue;
        for (auto match = std::sregex_iterator(line.begin(), line.end(), call); match != std::sregex_iterator();
             ++match) {
            const std::string argument = (*match)[1].str();
            if (argument.front() == '"') {
                types.insert(argument.substr(1, argument.size() - 2));
                continue;
            }
            const bool isLayout = argument.ends_with("::TYPE");
            const std::string path = isLayout ? argument.substr(0, argument.size() - 6) : argument;
            const std::string name = path.substr(path.rfind(':') + 1);
            if (name.empty() || (!isLayout && !std::isupper(static_cast<unsigned char>(name.front()))))
                continue;
            const auto [first, last] = (isLayout ? layouts : constants).equal_range(name);
            EXPECT_NE(first, last) << argument;
            for (auto named = first; named != last; ++named)
                types.insert(named->second);
        }
    }
    return types;
}

TEST(ClientMessages, TheListHoldsEveryTypeThatTheGameSends)
{
    std::set<std::string_view> listed(UNREACHED);
    for (const auto& sent : CLIENT_SENDS)
        listed.insert(sent.types.begin(), sent.types.end());
    const auto found = typesInSources();
    EXPECT_GT(found.size(), 50U);
    for (const auto& type : found)
        EXPECT_TRUE(listed.contains(type)) << '"' << type << "\" is sent by the game but listed for no room";
}

} // namespace
} // namespace server::testing
