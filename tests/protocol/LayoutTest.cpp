/*
 * Checks how message structs become flat lists of values and how such lists are parsed back.
 * toMessage writes the fields in order, with repeated groups in between, and parse accepts a list
 * only when its type, count and values fit the struct.
 */
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"

#include <gtest/gtest.h>

#include <cmath>

namespace protocol {
namespace {

TEST(Layout, GroupsLieBetweenHeadAndTail)
{
    const auto welcome =
        toMessage(match::Welcome{.players = {{.name = "Ann"}, {.name = "Bea"}}, .prices = {.phrase = 60}});
    // 11 fixed values and 10 for each of two players make 31. Ann's name is at 5, so Bea's is at
    // 15; the price is found from the end, because its index moves with the number of players.
    ASSERT_EQ(welcome.size(), 11 + 2 * 10);
    EXPECT_EQ(welcome.getString(15), "Bea");
    EXPECT_EQ(welcome.getInt(welcome.size() - 7), 60);
    EXPECT_EQ(toMessage(goods::NoMoney{}), Message("noMoney"));
}

TEST(Layout, EachRecordedElementOpensWithItsTag)
{
    const auto replay = toMessage(drawing::InRoundJoin{
        30,
        1,
        7,
        {drawing::RecordedStencil{.stencil = {4, 1, 1, 0.5, 0.5}}, drawing::RecordedLine{.size = 8, .brush = -1}}});
    // After 30.0, 1, 7 the tag 1 opens the stencil's five values, and the tag 0 opens the line,
    // whose unset fields are written as zeros.
    EXPECT_EQ(replay,
              Message("inroundjoin", 30.0, 1, 7, 1, 4, 1.0, 1.0, 0.5, 0.5, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0U, 8.0, -1));
}

TEST(Layout, ParsingTakesOnlyExactlyTheLayout)
{
    // A double passes for an integer field when it is whole and in range: 2.0 does, 1.5 and 1e30
    // do not.
    EXPECT_EQ(parse<match::request::ChooseWord>(Message("chooseWord", 2.0)).value().hardness, 2);
    for (const auto& hostile : {Message("chooseWord"), Message("chooseWord", "1"), Message("chooseWord", 1.5),
                                Message("chooseWord", 1e30), Message("chooseWord", 1, 1), Message("guess", 1)})
        EXPECT_FALSE(parse<match::request::ChooseWord>(hostile));
    EXPECT_FALSE(parse<drawing::StencilDraw>(Message("stencilDraw", 1, std::nan(""), 1, 0, 0)));

    // A trailing optional field may be absent from the message.
    EXPECT_EQ(parse<goods::request::Hint>(Message("hint", "HintLetter")).value().vowel, std::nullopt);
    EXPECT_EQ(parse<goods::request::Hint>(Message("hint", "HintVowel", "e")).value().vowel, "e");
    EXPECT_TRUE(parse<drawing::Clear>(Message("clear")));
}

} // namespace
} // namespace protocol
