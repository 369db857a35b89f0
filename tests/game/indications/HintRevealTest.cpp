/*
 * Drives a HintController with messages put straight into a loopback room and checks what reaches
 * the screen, the gold receiver and the delegate. Control runs from receive() through the
 * controller to clips on the stage, then, as seconds() steps the frame clock, to a hand-over that
 * Slots records as text. Most expectations turn on timing: a reveal is handed over at the end of
 * its flight, or early when another reveal, a reset or destroy() cuts it short. The stage,
 * services, room and sound log come from IndicationsFixture.
 */
#include "game/gameplay/indications/hint/HintController.h"
#include "game/gameplay/indications/messagebar/HintControllerDelegate.h"
#include "game/indications/IndicationsFixture.h"

#include <algorithm>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Keeps what the reveals handed over, in order.
struct Slots : runtime::Object, HintControllerDelegate {
    // Both setters write to the same list, so one ElementsAre checks the order across lengths and
    // letters as well as the values.
    void setWordLength(int length) override { got.push_back("length " + std::to_string(length)); }
    void setLetter(const std::string& letter, const std::vector<int>& indices) override
    {
        std::string line = "letter " + letter;
        for (const int index : indices)
            line += " " + std::to_string(index);
        got.push_back(line);
    }
    // A fixed point stands in for the message bar, so these tests need no bar on the stage.
    runtime::Point hintPosition() override { return {700, 100}; }

    std::vector<std::string> got;
};

struct HintRevealTest : testing::IndicationsFixture {
    // Its middle is x = 270 + 740 / 2 = 640, which the phrase test expects the settled phrase to
    // be centred on.
    static constexpr runtime::Rect TOOL_BAR{270, 660, 740, 90};

    HintRevealTest()
    {
        hints->setDelegate(match.get());
        hints->setGoldReceiver([this](int gold) { golds.push_back(gold); });
        hints->initialize(room, asset, TOOL_BAR, slots.get());
    }
    // Runs before the base destructor takes down the popups, assets and services, so the
    // controller lets go while they still exist.
    ~HintRevealTest() override { hints->destroy(); }

    // Steps in 10 ms frames, finer than the default 33: 1.3 becomes 130 frames. Rounding matters
    // because 0.29 * 100 is slightly below 29 in floating point and a plain cast would lose a
    // frame.
    void seconds(double length) { frames(static_cast<int>(std::lround(length * 100)), 10); }
    int soundsOf(const std::string& name) const { return static_cast<int>(std::ranges::count(played(), name)); }

    std::shared_ptr<Slots> slots = std::make_shared<Slots>();
    std::shared_ptr<HintController> hints = std::make_shared<HintController>();
    std::vector<int> golds;
};

TEST_F(HintRevealTest, TheWordLengthPopsUpLetterByLetterAndFliesIntoTheSlots)
{
    // The values are the length, the gold and the buyer. With "-1" the gold is reported; the next
    // test sends "7" and expects none.
    room->receive("hintNumberOfLetters", 6, 480, "-1");

    EXPECT_THAT(golds, ElementsAre(480));
    std::vector<double> places;
    for (const auto* clip : allShown("wordLengthAnim"))
        places.push_back(clip->x());
    // The first clip is there before a frame has run.
    EXPECT_THAT(places, ElementsAre(-150));
    seconds(1.3);
    places.clear();
    for (const auto* clip : allShown("wordLengthAnim"))
        places.push_back(clip->x());
    // Six clips 50 apart start at -6 * 50 / 2 = -150.
    EXPECT_THAT(places, ElementsAre(-150, -100, -50, 0, 50, 100));
    // One fewer than the clips, in line with the single letter below that plays nothing.
    EXPECT_EQ(soundsOf("powerup_word_lenght"), 5);

    // 1.3 + 1.6 = 2.9 seconds, just short of the flight; the next 0.7 reaches 3.6, past its end.
    seconds(1.6);
    EXPECT_THAT(slots->got, IsEmpty()) << "the flight begins at 3 seconds";
    seconds(0.7);
    EXPECT_THAT(slots->got, ElementsAre("length 6"));
    EXPECT_FALSE(shown("wordLengthAnim"));
}

TEST_F(HintRevealTest, OnlyThePlayersOwnPurchaseMovesTheGoldAndOneLetterMakesNoSound)
{
    room->receive("hintNumberOfLetters", 1, 480, "7");
    seconds(4);
    EXPECT_THAT(golds, IsEmpty());
    EXPECT_EQ(soundsOf("powerup_word_lenght"), 0);
    EXPECT_THAT(slots->got, ElementsAre("length 1"));
}

TEST_F(HintRevealTest, ANewRevealHandsOverTheOneInFlightAtOnce)
{
    room->receive("hintNumberOfLetters", 5, 100, "-1");
    seconds(0.5);
    room->receive("hintLetter", "p", 90, "-1");
    // No frame runs between the message and this check, so the hand-over happens while the new
    // reveal is being received.
    EXPECT_THAT(slots->got, ElementsAre("length 5"));
    EXPECT_FALSE(shown("wordLengthAnim"));
    EXPECT_TRUE(shown("letterHint"));
    EXPECT_EQ(text("letterHint", "letterLabel1"), "p");

    seconds(3);
    // The length appears once, so its cut-off flight does not deliver again later. The letter's
    // message names no place, and it lands at 0.
    EXPECT_THAT(slots->got, ElementsAre("length 5", "letter p 0"));
    EXPECT_FALSE(shown("letterHint"));
    EXPECT_THAT(golds, ElementsAre(100, 90));
}

TEST_F(HintRevealTest, AVowelLandsAtEveryPlaceThatTheServerNames)
{
    // Places are split at the bars. The one that is no number, the negative one and 999 are
    // dropped, which leaves 1 and 4.
    room->receive("hintVowel", "e", "1|4|x|-2|999", 70, "-1");
    EXPECT_EQ(soundsOf("powerup_reveal"), 1);
    seconds(3);
    EXPECT_THAT(slots->got, ElementsAre("letter e 1 4"));
}

TEST_F(HintRevealTest, AMissingVowelIsOnlyAnnounced)
{
    room->receive("hintVowelNotFound", "o", 60, "-1");
    // The vowel arrives in lower case and is shown as a capital.
    EXPECT_EQ(text("noVowel", "vowelLabel"), "There's no O in this word");
    seconds(3);
    EXPECT_FALSE(shown("noVowel"));
    EXPECT_THAT(slots->got, IsEmpty());
    EXPECT_THAT(played(), IsEmpty());
}

TEST_F(HintRevealTest, ThePhraseSettlesAboveTheToolBarUntilTheTurnEnds)
{
    room->receive("hintPhrase", "it shines at sea", 300, "-1");
    room->receive("hintPhrase", "again", 200, "-1");
    EXPECT_THAT(golds, ElementsAre(300)) << "a second phrase is ignored, gold and all";
    EXPECT_EQ(text("wordHint", "hintLabel"), "it shines at sea");
    EXPECT_EQ(soundsOf("powerup_word_hint"), 1);

    seconds(4.5);
    const auto* phrase = shown("wordHint");
    ASSERT_TRUE(phrase);
    const double height = 3;            // the sliver of its first frame
    const double halfWidth = 484.0 / 2; // its guide's
    // 270 + 370 - 242 = 398: the phrase's x is its left edge, half the guide's width left of the
    // tool bar's middle.
    EXPECT_NEAR(phrase->x(), TOOL_BAR.x + TOOL_BAR.width / 2 - halfWidth, 0.01);
    EXPECT_NEAR(phrase->y(), TOOL_BAR.y - HintController::PHRASE_LIFT * height, 0.5);

    room->receive("hintLetter", "l", 90, "-1");
    seconds(3);
    EXPECT_TRUE(shown("wordHint")) << "other reveals keep the phrase";
    room->receive("noPlayers", 1.0);
    EXPECT_FALSE(shown("wordHint"));
}

TEST_F(HintRevealTest, AResetHandsOverWhatIsInFlightAndClearsTheScreen)
{
    room->receive("hintPhrase", "it shines at sea", 300, "-1");
    room->receive("hintLetter", "l", 90, "-1");
    seconds(1.5);
    // 1.5 seconds in, the letter is still in flight, so the reset itself must deliver it. The last
    // check waits past the normal end to prove it does not arrive twice.
    room->receive("reset", 2, 0);
    EXPECT_THAT(slots->got, ElementsAre("letter l 0"));
    EXPECT_FALSE(shown("letterHint"));
    EXPECT_FALSE(shown("wordHint"));
    seconds(3);
    EXPECT_THAT(slots->got, ElementsAre("letter l 0"));
}

TEST_F(HintRevealTest, RevealsLetTheDrawersPointerThroughAndLeaveWithTheMatch)
{
    room->receive("hintPhrase", "it shines at sea", 300, "-1");
    room->receive("hintNumberOfLetters", 4, 100, "-1");
    EXPECT_FALSE(shown("wordHint")->takesInput());
    EXPECT_FALSE(shown("wordHint")->childrenTakeInput());
    // The clips sit in a row of their own, so the row must let the pointer through too.
    const auto* row = shown("wordLengthAnim")->parent();
    EXPECT_FALSE(row->takesInput());
    EXPECT_FALSE(row->childrenTakeInput());
    // The fixture's destructor calls destroy() again, so a second call has to be harmless.
    hints->destroy();
    EXPECT_FALSE(shown("wordHint"));
    EXPECT_FALSE(shown("wordLengthAnim"));
    EXPECT_THAT(slots->got, ElementsAre("length 4"));
}

} // namespace
} // namespace game
