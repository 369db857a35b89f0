/*
 * Checks how fields are found in the flat value lists of room messages, what happens when one is
 * missing, and how the bad word filter rewrites text. Most messages come from numbered(), where
 * each value equals its position, so the number read back tells which place the lookup chose. A
 * failed read throws MessageReadError, which the tests turn into text or let the room catch and
 * log. The logging test puts a service locator in place first and clears it at the end, because it
 * is shared by the whole process.
 */
#include "game/gameplay/ReceivedMessage.h"
#include "game/util/Badwords.h"
#include "runtime/core/Errors.h"
#include "support/LoopbackRoom.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/debug/ILogAppender.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;
using support::ValuesMessage;

/// A message of that type whose values are their own positions.
ValuesMessage numbered(std::string_view type, int length)
{
    vantorix::MessageValues values;
    for (int position = 0; position < length; ++position)
        values.emplace_back(position);
    return ValuesMessage(type, std::move(values));
}

TEST(ReceivedMessageTest, FindsFieldsInHeadGroupsAndTail)
{
    struct Case {
        std::string_view type;
        int length;
        std::string_view key;
        int group;
        int position;
    };
    // A field of the tail is counted from the end and ignores the group asked for: in a "win" of
    // 23 values with a tail of three, TIME_BEFORE_NEXT_ROUND lies at 23 - 3 = 20 even for group 1.
    // In GET_PRODUCTS the positions fit groups of eight: group 2 starts at 2 * 8 = 16, and DATA at
    // 7 closes group 0.
    const Case cases[] = {
        {M::WELCOME, 41, P::NAME, 2, 25},
        {M::WELCOME, 41, P::HINT_VOWEL_PRICE, -1, 38},
        {M::WELCOME, 41, P::CLOCK_ID, -1, 3},
        {M::WELCOME, 11, P::HINT_PHRASE_PRICE, -1, 4},
        {M::WIN, 23, P::SCORE, 1, 11},
        {M::WIN, 23, P::TIME_BEFORE_NEXT_ROUND, 1, 20},
        {M::GET_PRODUCTS, 24, P::ITEM_KEY, 2, 16},
        {M::GET_PRODUCTS, 24, P::DATA, 0, 7},
        {M::WAITING_PLAYERS_JOINED, 5, P::ID, 4, 4},
        {M::CHAT, 4, P::NAME, -1, 2},
    };
    for (const auto& [type, length, key, group, position] : cases)
        EXPECT_EQ(M::getInt(numbered(type, length), key, group), position) << type << " " << key;
}

TEST(ReceivedMessageTest, CountsOnlyWholeGroups)
{
    struct Case {
        std::string_view type;
        int length;
        int groups;
    };
    // A message too short for a single group, such as a "win" of two values, counts as zero groups
    // and not as a negative number.
    const Case cases[] = {{M::WELCOME, 41, 3}, {M::WELCOME, 15, 0},      {M::WIN, 23, 2},
                          {M::WIN, 2, 0},      {M::GET_PRODUCTS, 24, 3}, {M::CHAT, 4, 4}};
    for (const auto& [type, length, groups] : cases) {
        EXPECT_EQ(M::getLoopLength(numbered(type, length)), groups) << type << " " << length;
        EXPECT_EQ(M::getLoopLength(numbered(type, length)), groups) << "asked again";
    }
}

TEST(ReceivedMessageTest, AFieldThatTheMessageLacksIsAReadError)
{
    using ::testing::HasSubstr;
    // Just MessageReadError is turned into text. An exception of another type passes through and
    // fails the test.
    const auto failure = [](auto read) -> std::string {
        try {
            read();
        } catch (const vantorix::MessageReadError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(failure([] { M::getInt(numbered("fullroom", 1), P::ID); }), "Message is not defined: fullroom");
    EXPECT_EQ(failure([] { M::getString(numbered(M::CHAT, 4), P::ITEM_KEY); }),
              "Property itemKey not defined for message chat");
    // A "win" of two values has no tail of three: the field lies past the end, not before the start.
    EXPECT_THAT(failure([] { M::getInt(numbered(M::WIN, 2), P::TIME_BEFORE_NEXT_ROUND); }), HasSubstr("at 2 of 2"));
    // The field is present here, but numbered() fills messages with integers, so reading it as a
    // string is what fails.
    EXPECT_THAT(failure([] { M::getString(numbered(M::CHAT, 4), P::TEXT); }), HasSubstr("txt of chat at 1"));
}

// Keeps the type and the message of each log entry and drops the argument between them.
struct Entries : vantorix::ILogAppender {
    void addLogMessage(const std::string& type, const std::string&, const std::string& message) override
    {
        texts.push_back(type + " " + message);
    }
    std::vector<std::string> texts;
};

TEST(ReceivedMessageTest, TheRoomLogsAReadErrorAndGoesOnWithTheNextHandler)
{
    auto services = std::make_shared<vantorix::ServiceResolver>();
    vantorix::ServiceResolver::initialize(services, nullptr, true);
    auto entries = std::make_shared<Entries>();
    services->getLogger().registerListener(entries);
    services->getLogger().startup();

    struct Reader : runtime::Object {
        void onWin(const vantorix::MultiplayerMessage& message) { reads.push_back(M::getInt(message, P::TICKETS, 0)); }
        std::vector<int> reads;
    } reader;
    auto room = std::make_shared<support::LoopbackRoom>();
    // The same handler is added twice so that one message gives two deliveries. Had the first
    // failure ended the round, the log would hold one entry for the short message instead of two.
    room->addMessageHandler(M::WIN, {&reader, &Reader::onWin});
    room->addMessageHandler(M::WIN, {&reader, &Reader::onWin});
    // TICKETS of group 0 lies at position 9: past the end of two values, but within thirteen,
    // where it reads as 9.
    room->receive(numbered(M::WIN, 2));
    room->receive(numbered(M::WIN, 13));

    EXPECT_THAT(reader.reads, ::testing::ElementsAre(9, 9));
    ASSERT_EQ(entries->texts.size(), 2u);
    EXPECT_THAT(entries->texts[0], ::testing::StartsWith("ERROR deliver - win: tickets of win at 9 of 2"));
    EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
    vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
}

TEST(BadwordsTest, ReplacesEachBadWordAndLeavesACleanTextAlone)
{
    // Letters spread out by spaces are still recognised as one word. The double spaces shrink to
    // single ones in a text that was changed, whereas the next text, which has no bad word, keeps
    // its own.
    EXPECT_EQ(Badwords::Filter("that  was d a m n  good"), "that was **** good");
    EXPECT_EQ(Badwords::Filter("a  b  c  grape"), "a  b  c  grape");
}

} // namespace
} // namespace game
