#include "journeys/AtRest.h"
#include "journeys/HostileRelay.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"
#include "support/SourceText.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

namespace journeys {
namespace {

using protocol::Message;
using protocol::Value;
using support::DrivenClient;
using support::sources;

/// Every type of message that the game's client hands to a handler, read from its sources: literals and named
/// constants, and the types of the protocol's layouts besides.
std::set<std::string> handledTypes()
{
    const std::filesystem::path root(PLUMAROO_SOURCE_DIR);
    const std::string game = sources(root / "src/game");
    std::multimap<std::string, std::string> constants;
    const std::regex constant(R"re(\b([A-Z][A-Z0-9_]*)\s*=\s*"([^"]+)")re");
    for (auto match = std::sregex_iterator(game.begin(), game.end(), constant); match != std::sregex_iterator();
         ++match)
        constants.emplace((*match)[1].str(), (*match)[2].str());
    std::set<std::string> types;
    const std::regex handler(R"re(addMessageHandler\(\s*([A-Za-z_:]+|"[^"]*"))re");
    for (auto match = std::sregex_iterator(game.begin(), game.end(), handler); match != std::sregex_iterator();
         ++match) {
        const std::string argument = (*match)[1].str();
        if (argument.front() == '"') {
            types.insert(argument.substr(1, argument.size() - 2));
            continue;
        }
        const auto [first, last] = constants.equal_range(argument.substr(argument.rfind(':') + 1));
        for (auto named = first; named != last; ++named)
            types.insert(named->second);
    }
    const std::string layouts = sources(root / "src/protocol/messages");
    const std::regex layout(R"re(TYPE = "([^"]+)")re");
    for (auto match = std::sregex_iterator(layouts.begin(), layouts.end(), layout); match != std::sregex_iterator();
         ++match)
        types.insert((*match)[1].str());
    return types;
}

std::vector<Value> times(std::size_t count, const Value& value)
{
    return std::vector<Value>(count, value);
}

/// The values that a hostile server sends with any type: none, each kind where another is due, a huge text,
/// negative and huge counts, texts that are broken or misshapen JSON, and far more values than any type has.
std::vector<std::vector<Value>> hostileValues()
{
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr std::int32_t LEAST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
    // Four times the longest text that the server passes on from a player.
    const std::string huge(16 * 1024, 'W');
    std::string deep(2000, '[');
    deep += std::string(2000, ']');
    std::vector<std::vector<Value>> values = {
        {},
        {std::string("x")},
        {-1},
        {LEAST},
        {MOST},
        {std::numeric_limits<std::uint32_t>::max()},
        {NOT_A_NUMBER},
        {-INFINITE},
        {true},
        {protocol::Bytes{0xff, 0xd8}},
        {huge},
        {huge, huge, huge, huge},
    };
    for (const Value& each :
         {Value(-1), Value(MOST), Value(LEAST), Value(-1.5), Value(1e300), Value(NOT_A_NUMBER), Value(INFINITE),
          Value(false), Value(std::string()), Value(std::string("-1")), Value(std::string("{")),
          Value(std::string(R"({"challenges": 7, "data": [null], "users": {"a": -1}, "id": []})")),
          Value(std::string("[1, \"a\", null, {}]")), Value(std::string("null")), Value(deep), Value(std::uint32_t{0}),
          Value(protocol::Bytes{})})
        values.push_back(times(16, each));
    // Counts that promise more than follows, then values of every kind in turn.
    values.push_back({MOST, std::string("a"), 1, true});
    values.push_back({-5, std::string("a"), 1, true});
    std::vector<Value> mixed;
    mixed.reserve(60);
    for (int at = 0; at < 60; ++at)
        mixed.push_back(at % 3 == 0 ? Value(at) : at % 3 == 1 ? Value(std::to_string(at)) : Value(at * 0.5));
    values.push_back(mixed);
    values.push_back(times(1100, Value(1)));
    return values;
}

/// Types whose whole meaning is to block the lobby for good, whatever their values: the lobby's own tests hold them.
const std::set<std::string> BLOCKING = {"deprecatedClientVersion", "onMaintenanceMode"};
const std::set<std::string> PILING = {"weeklyTeamBonus"};

/// The types to send hostile values of: every type that the client handles, but those that block it for good,
/// and types that it does not know.
std::vector<std::string> hostileTypes()
{
    std::set<std::string> types = handledTypes();
    for (const auto& blocking : BLOCKING)
        types.erase(blocking);
    for (const char* unknown :
         {"", "notAType", "INIT", "init ", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"})
        types.insert(unknown);
    return {types.begin(), types.end()};
}

/// What the hostile values found, kept as they broke the client before it was mended.
std::vector<Message> found()
{
    const std::string huge(64 * 1024, 'W');
    return {
        // A text read past a message's end raised, where it should drop only the handler's reading.
        Message("acceptGift"),
        Message("askProcessed"),
        Message("getReportProcessedData", std::string("x")),
        // More rooms than the bundle has cards for asked it for a card that it does not have.
        Message("roomsData", times(1100, Value(1))),
        // A line without end stalled the match while its chat laid it out.
        Message("chat", 1, huge, huge, std::string("u")),
        Message("say", 1, huge, huge, std::string("u")),
    };
}

/// What the relay tells a room, a type at a time, each with a name for the log: what was found before first.
std::vector<std::pair<std::string, std::vector<Message>>> batches()
{
    static const auto values = hostileValues();
    std::vector<std::pair<std::string, std::vector<Message>>> all{{"what was found before", found()}};
    for (const auto& type : hostileTypes()) {
        auto& messages = all.emplace_back(type, std::vector<Message>{}).second;
        // Each of these opens a board of its own, as the lobby means to: a few forms of them do.
        const std::size_t forms = PILING.contains(type) ? 12 : values.size();
        messages.reserve(forms);
        for (std::size_t form = 0; form < forms; ++form)
            messages.emplace_back(type, values[form]);
    }
    return all;
}

/// From the home screen: takes the easy word, draws a stroke and sends the challenge, which as a guest's goes to
/// everyone, and comes home past the advices that follow a first challenge.
void publishAChallenge(DrivenClient& client)
{
    support::clickAtRest(client, "playChallenges_btn");
    support::clickAtRest(client, "slot1.check");
    client.click("continue_btn");
    const auto canvas = support::waitAtRest(client, "canvasNineSliceBitmap");
    const auto at = [&](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
    client.send("press " + at(canvas.centerX(), canvas.centerY()));
    for (int step = 1; step <= 4; ++step)
        client.send("move " + at(canvas.centerX() + step * 30, canvas.centerY() + step * 15));
    client.send("release " + at(canvas.centerX() + 120, canvas.centerY() + 60));
    support::clickAtRest(client, "drawingBar.sendBtn");
    client.waitForText("View");
    // The advices come after a player's first challenge only.
    const auto deadline = support::secondsFromNow(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        if (std::ranges::any_of(nodes, [](const DrivenClient::Node& node) { return node.text == "Got it!"; })) {
            support::clickUntilText(client, "continueBtn", "Let's go!");
            support::clickAtRest(client, "continueBtn");
            break;
        }
    }
    client.waitForPath("playOnline_btn");
}

struct HostileMessages : testing::Test {
    std::unique_ptr<DrivenClient> start()
    {
        return std::make_unique<DrivenClient>(
            std::vector<std::string>{"--server=" + relay.url(), "--profile=" + server.folder() + "/mallory"});
    }

    /// Sends every hostile form of each type on the room, then ends the room for the client; the client must
    /// raise nothing meanwhile and show nothing broken, then end when asked and start again into its lobby.
    void storm(const std::string& roomType)
    {
        std::size_t raised = client->errors().size();
        for (auto& [type, messages] : batches()) {
            ASSERT_TRUE(relay.tell(roomType, std::move(messages), false))
                << "the client is not in " << roomType << " for \"" << type << "\"; the server closed with "
                << testing::PrintToString(relay.closes()) << "; joined " << testing::PrintToString(relay.joined());
            // Each answer of the client's comes after what its loop had to do before it.
            std::vector<std::string> errors;
            try {
                client->tree();
                errors = client->errors();
            } catch (const std::runtime_error& silent) {
                FAIL() << roomType << " \"" << type << "\": " << silent.what() << ", exit code "
                       << testing::PrintToString(client->exited());
            }
            for (auto at = raised; at < errors.size(); ++at)
                ADD_FAILURE() << roomType << " \"" << type << "\": " << errors[at];
            raised = errors.size();
        }
        ASSERT_TRUE(relay.tell(roomType, {}, true));
        const std::regex broken("(^|[^a-z])(nan|inf|null|undefined)($|[^a-z])", std::regex::icase);
        for (const auto& node : client->tree())
            EXPECT_FALSE(std::regex_search(node.text, broken))
                << roomType << ": " << node.path << " shows " << node.text;
        EXPECT_THAT(relay.closes(), testing::Each("Closed as the client asked"))
            << "the client sent what the server refuses";
        EXPECT_THAT(client->errors(), testing::IsEmpty()) << roomType;
        EXPECT_EQ(client->quit(), 0);
        client = start();
        client->waitForPath("playOnline_btn");
    }

    support::ServerProcess server;
    HostileRelay relay{server.port()};
    std::unique_ptr<DrivenClient> client = start();
};

TEST_F(HostileMessages, NoRoomsMessagesBreakTheClientAndItComesBackToTheLobby)
{
    support::comeHomeAsANewGuest(*client, "Mallory");
    storm("ServiceRoom9");

    support::clickAtRest(*client, "playChallenges_btn");
    storm("ChallengesRoomV010300");

    support::clickAtRest(*client, "playChallenges_btn");
    support::clickAtRest(*client, "slot1.check");
    client->click("continue_btn");
    storm("DrawingRoomV010300");

    client->click("playOnline_btn");
    client->waitForText("Prev room");
    client->click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    client->waitForText("Let's play!");
    client->click("continueBtn");
    storm("Zolvane9");

    // Another player's challenge to guess, and one of her own whose board she opens.
    DrivenClient ann({"--server=" + server.url(), "--profile=" + server.folder() + "/ann"});
    support::comeHomeAsANewGuest(ann, "Ann");
    publishAChallenge(ann);
    EXPECT_EQ(ann.quit(), 0);
    support::clickAtRest(*client, "getChallenge_btn");
    storm("GuessingRoomV010300");

    publishAChallenge(*client);
    // The row's picture lies over the left of its button.
    const auto view = client->waitForPath("mssgMenu.challengesList.view_btn");
    const auto point = std::to_string(view.x + view.width - 40) + " " + std::to_string(view.centerY());
    client->send("press " + point);
    client->send("release " + point);
    storm("ChallengeRoomV010300");
}

} // namespace
} // namespace journeys
