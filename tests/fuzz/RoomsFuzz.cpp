// The server's rooms under hostile players: a few players, some of them the same player twice, join and leave the
// game's rooms in any order and send well-formed requests with any values, or malformed ones, while the clock jumps.
// No room may throw, send something that is not a frame, or leave a balance below zero.

#include "fuzz/FuzzInput.h"
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Goods.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Service.h"
#include "rooms/Lobby.h"
#include "server/host/Room.h"
#include "server/rules/Wallet.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using fuzz::FuzzInput;
using protocol::Bytes;
using protocol::Message;

// One input byte picks an entry, so the fuzzer reaches whole words without spelling them. The byte
// is reduced modulo the number of choices, so adding an entry changes what saved inputs mean.
constexpr std::array TEXTS = {
    "",
    "0",
    "1",
    "2",
    "5",
    "-1",
    "a",
    "e",
    "x",
    "HintPhrase",
    "HintNumberOfLetters",
    "HintLetter",
    "HintVowel",
    "fb1",
    "fb2",
    "fb3",
    "g3",
    "device-g3",
    "BRSH",
    "STK",
    "AVATAR",
    "CLOCK",
    "BG",
    "CLR",
    "STENCIL",
    "istk1",
    "av1",
    "clock1",
    "Room2",
    "GIFT|ASK|GUESS",
    "GIFT|ASK",
    "GIFT",
    "ASK",
    "INVITE",
    "GUESS",
    "cat",
    "apple",
    " Cat \n",
    "sendRequestData",
    "collectRequest",
    "fb1,fb2",
    "../../etc/passwd",
    "1_fb1",
    "'; DROP TABLE player_state; --",
};

// Declared ahead so that the container templates below can fill elements that are structs.
// Argument-dependent lookup does not search this namespace, so a template finds only the overloads
// declared above it; an overload for a new type belongs before the templates that should use it.
template <class T>
void fill(FuzzInput& in, T& field);

void fill(FuzzInput& in, std::int32_t& field)
{
    constexpr std::array<std::int32_t, 10> SPECIAL = {
        0, 1, 2, 3, -1, 5, 10, 100, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Picks 0 to 9 take a special value and pick 10 reads four more bytes for an arbitrary number.
    const auto pick = in.below(SPECIAL.size() + 1);
    field = pick < SPECIAL.size() ? SPECIAL[pick] : in.int32();
}

void fill(FuzzInput& in, std::uint32_t& field)
{
    // Goes through the signed overload to share its edge values: -1 becomes 4294967295 here.
    std::int32_t value = 0;
    fill(in, value);
    field = static_cast<std::uint32_t>(value);
}

void fill(FuzzInput& in, double& field)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    const std::array<double, 9> special = {0, 0.5, 1, -1, 12, 1e9, INF, -INF, std::nan("")};
    const auto pick = in.below(special.size() + 1);
    // The last pick gives fractions between -32768 and 32768 in steps of 1/65536; for example,
    // 98304 becomes 1.5.
    field = pick < special.size() ? special[pick] : in.int32() / 65536.0;
}

[[maybe_unused]] void fill(FuzzInput& in, bool& field)
{
    field = in.byte() & 1;
}

void fill(FuzzInput& in, std::string& field)
{
    // With 44 texts, picks 0 to 43 take one of them, 44 reads up to 40 raw bytes that may not be
    // UTF-8, and 45 makes a very long string at the cost of a single input byte.
    const auto pick = in.below(TEXTS.size() + 2);
    if (pick < TEXTS.size())
        field = TEXTS[pick];
    else if (pick == TEXTS.size())
        field = in.text(40);
    else
        field = std::string(70000, 'w');
}

void fill(FuzzInput& in, Bytes& field)
{
    switch (in.below(3)) {
    case 0:
        field.clear();
        break;
    case 1: {
        // The start of a JPEG, so that checks of the type pass and the rest is tested.
        field = {0xFF, 0xD8, 0xFF, 0xE0};
        const auto text = in.text(60);
        field.insert(field.end(), text.begin(), text.end());
        break;
    }
    default:
        // 614400 bytes for one byte of input, so that size limits are reached without huge inputs.
        field.assign(600 * 1024, 0xFF);
    }
}

template <class T>
void fill(FuzzInput& in, std::vector<T>& field)
{
    // Zero to three elements, which covers the empty list and keeps nested lists small.
    field.resize(in.below(4));
    for (auto& element : field)
        fill(in, element);
}

template <class T>
void fill(FuzzInput& in, std::optional<T>& field)
{
    // An even byte leaves the field empty, and so does an input that has run out, since it reads
    // as 0.
    field.reset();
    if (in.byte() & 1)
        fill(in, field.emplace());
}

template <class... T>
void fill(FuzzInput& in, std::variant<T...>& field)
{
    // The fold below visits the alternatives in order while at counts them, and acts only on the
    // one at index. It assigns T{} first because std::get throws unless that alternative is
    // already held.
    const auto index = in.below(sizeof...(T));
    std::size_t at = 0;
    ((at++ == index ? (field = T{}, fill(in, std::get<T>(field))) : void()), ...);
}

template <class T>
void fill(FuzzInput& in, T& field)
{
    // Walks the fields of a plain struct in the order of declaration. Each field picks its own
    // overload by type, and a nested struct comes back here.
    boost::pfr::for_each_field(field, [&in](auto& part) { fill(in, part); });
}

using Maker = Message (*)(FuzzInput&);

template <class Layout>
Message make(FuzzInput& in)
{
    // Starts from a value-initialized layout, fills every field from the input and encodes it, so
    // the message has the right shape whatever its values are.
    Layout layout{};
    fill(in, layout);
    return protocol::toMessage(layout);
}

namespace challenges = protocol::challenges::request;
namespace goods = protocol::goods::request;
namespace match = protocol::match::request;
namespace service = protocol::service::request;
namespace drawing = protocol::drawing;

// The size must match the list: with fewer entries the array would end in null pointers, which a
// pick would then call. Every entry has the same signature, so one index chooses the layout.
constexpr std::array<Maker, 55> REQUESTS = {
    make<challenges::GetChallenges>,
    make<challenges::AddToChallenge>,
    make<challenges::BuyWords>,
    make<challenges::SendChallenge>,
    make<challenges::InitChallenge>,
    make<challenges::Guess>,
    make<challenges::PlayerReport>,
    make<challenges::GetChallengeData>,
    make<challenges::InviteToChallenge>,
    make<goods::GetProducts>,
    make<goods::GetColors>,
    make<goods::Buy>,
    make<goods::Hint>,
    make<goods::GetRewardId>,
    make<match::Init>,
    make<match::ChooseWord>,
    make<match::Guess>,
    make<match::AddTime>,
    make<match::SkipRound>,
    make<match::InRoundPlay>,
    make<match::PlayAgain>,
    make<match::ChangeAvatar>,
    make<service::AddFriends>,
    make<service::GetWeeklyProgressData>,
    make<service::GetUserData>,
    make<service::GetRooms>,
    make<service::GetPlayerTickets>,
    make<service::GetWeeklyTeamBonus>,
    make<service::CheckPayVaultTickets>,
    make<service::GetDailyTickets>,
    make<service::GetGiftMessage>,
    make<service::InformSoundState>,
    make<service::ToggleMusic>,
    make<service::ToggleSound>,
    make<service::StoreVisited>,
    make<service::SetTutorialStep>,
    make<service::CheckBuyRoom>,
    make<service::CheckVersion>,
    make<service::GetStoreTutorialStep>,
    make<service::BuyBasicPalette>,
    make<service::ValidateTicketsCredit>,
    make<service::CheckAndroidPurchases>,
    make<service::SetAvatar>,
    make<service::SetClock>,
    make<service::GetUserStatistics>,
    make<service::GetAchievements>,
    make<service::GetGoals>,
    make<service::BuyGoal>,
    make<service::PendingAchievementRewards>,
    make<service::CollectAchievementReward>,
    make<service::CheckStoreAchievements>,
    make<drawing::LineDraw>,
    make<drawing::StencilDraw>,
    make<drawing::SetBackground>,
    make<drawing::Clear>,
};

/// A message of any known type whose values match no layout: wrong kinds, too few, too many.
Message malformed(FuzzInput& in)
{
    // Only the type of this message is kept. Building it still uses up input bytes, so the values
    // below are drawn from what follows.
    auto message = REQUESTS[in.below(REQUESTS.size())](in);
    Message bent(message.type());
    const auto count = in.below(6);
    for (std::size_t i = 0; i < count; ++i) {
        switch (in.below(5)) {
        case 0:
            bent.add(in.int32());
            break;
        case 1:
            bent.add(in.int32() / 7.0);
            break;
        case 2:
            bent.add(static_cast<bool>(in.byte() & 1));
            break;
        case 3:
            bent.add(in.text(20));
            break;
        default:
            bent.add(Bytes(in.below(16), 0xD8));
        }
    }
    return bent;
}

// What is needed to create a room: the type to ask for and the data to pass with it.
struct Place {
    const char* type;
    protocol::Pairs data;
};

// The same type with another gameRoomId is a place of its own, so players can be in several such
// rooms. The index here is also the index into the rooms of a run.
const std::array<Place, 8> PLACES = {{
    {"ServiceRoom9", {}},
    {"Zolvane9", {{"gameRoomId", "0"}}},
    {"Zolvane9", {{"gameRoomId", "1"}}},
    {"Zolvane9", {{"gameRoomId", "9"}}},
    {"ChallengesRoomV010300", {}},
    {"DrawingRoomV010300", {{"gameRoomId", "0"}}},
    {"GuessingRoomV010300", {}},
    {"ChallengeRoomV010300", {{"gameRoomId", "0"}}},
}};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

/// A room that fails closes for everyone in it, so any error that the server logs is a finding.
class AbortOnError : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    // Prints before aborting so that the reason stands next to the crash. The payload is not
    // null-terminated, hence the explicit length.
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        if (message.level >= spdlog::level::err) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.payload.size()), message.payload.data());
            std::abort();
        }
    }
    void flush_() override {}
};

void watchTheLog()
{
    // The fuzzer calls the entry point many times in one process; the static installs the logger
    // on the first call only.
    static const bool watching = [] {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("fuzz", std::make_shared<AbortOnError>()));
        return true;
    }();
    (void)watching;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Comes before the lobby is made, so that errors logged during its construction count too.
    watchTheLog();
    FuzzInput in({data, size});
    server::testing::Lobby lobby(in.byte());
    // The pointers refer to clients obtained from the lobby, which is declared first and so
    // outlives them. The lobby is new for each input, so no state of it carries over to the next.
    std::vector<server::testing::FakeClient*> clients = {&lobby.client("Ann"), &lobby.client("Bo"),
                                                         &lobby.client("Cy", true)};
    clients.push_back(&lobby.secondLogin(*clients[0]));
    // Rooms are made once and kept while they last, so that players meet in them.
    std::array<std::string, PLACES.size()> rooms{};

    // The bound keeps one input short. A step that starts with bytes left always completes,
    // because reads past the end give 0.
    for (int step = 0; step < 300 && !in.empty(); ++step) {
        auto& client = *clients[in.below(clients.size())];
        // Picks 4 to 9 reach the default, so about six steps in ten send a well-formed request.
        switch (in.below(10)) {
        case 0: {
            const auto place = in.below(PLACES.size());
            // The value stays in the client's joinData for its later joins too, as nothing here
            // clears it.
            if (in.byte() & 1) {
                std::string value;
                fill(in, value);
                client.joinData[in.byte() & 1 ? "challengeID" : "action"] = value;
            }
            // A refusal is a proper answer to a join. Any other exception leaves this function and
            // stops the fuzzer.
            try {
                auto* room = lobby.registry.find(rooms[place]);
                // The byte is read only if the room is still there; an odd one then makes another
                // room, whose id replaces the old one for later joins.
                if (!room || (in.byte() & 1))
                    room = &lobby.create(PLACES[place].type, PLACES[place].data);
                // Stored before the join, so that a room that refuses this client can still be
                // tried by others.
                rooms[place] = room->id();
                lobby.join(client, *room);
            } catch (const server::Refusal&) {
            }
            break;
        }
        case 1:
            lobby.say(client, malformed(in));
            break;
        case 2:
            // Jumps by 0 to 129, so that some steps barely move the clock and others pass over
            // waiting times.
            lobby.advance(in.below(130));
            break;
        case 3:
            lobby.leave(client);
            break;
        default:
            lobby.say(client, REQUESTS[in.below(REQUESTS.size())](in));
        }
        // Checked after every step and for every client, not only the one that acted, since a
        // request may change another player's balance. A failure therefore points to the step just
        // taken.
        for (const auto* each : clients) {
            const auto state = server::Wallet(lobby.database, lobby.rules.newPlayer).state(each->player);
            require(state.gold >= 0 && state.tickets >= 0);
        }
    }
    return 0;
}
