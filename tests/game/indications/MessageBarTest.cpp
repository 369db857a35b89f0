/*
 * Checks the bar that tells a guesser who draws and a drawer which word to draw, along with its
 * letter slots and the system lines for correct guesses. Helper methods send the room messages
 * that put the local player in one role or the other, and the tests then read the labels back from
 * the stage. Hint results are passed to the controller directly, as a hint reveal would do through
 * its delegate. The bar appears with a turn, survives the end of the match and goes when a reset
 * announces a new one.
 */
#include "game/gameplay/indications/messagebar/MessageBarController.h"
#include "game/gameplay/indications/messagebar/MessageBarView.h"
#include "game/indications/IndicationsFixture.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct MessageBarTest : testing::IndicationsFixture {
    MessageBarTest()
    {
        // The delegate is set before the controller starts to listen to the room, so the first
        // message can already ask the match for names.
        bar->setDelegate(match.get());
        bar->initialize(room, asset);
    }
    ~MessageBarTest() override { bar->destroy(); }

    // The messages carry the id 1 but no name, so the "ANNA" in the tests has to come from the
    // match's names. The texts call the hardness sent here medium.
    void guessAnnasMediumWord()
    {
        room->receive("turn", 1, 15.0, "", 0, "u1", 0);
        room->receive("hardness", 1, 1, "u1");
        room->receive("start", 80.0, 15.0);
    }
    // Three words are on offer; "lighthouse" is also the match's selectedWord, the one the bar
    // shows.
    void draw()
    {
        room->receive("draw", "cat", "", "lighthouse", "", "kangaroo", "", 15.0, "", 0, 2, 0);
        room->receive("start", 80.0, 15.0);
    }
    // The tests vary the two values that reach the text; the rest are fixed filler.
    void correct(int points, int score) { room->receive("correct", points, score, 3, 80, 40, 2, "cat", false); }
    void correctGuess(int award) { room->receive("correct_guess", award, 20, 80, 40, 2, "Bob", 10, 30, 2); }

    std::shared_ptr<MessageBarController> bar = std::make_shared<MessageBarController>();
};

TEST_F(MessageBarTest, AGuesserReadsWhoDrawsAndHowHardTheWordIs)
{
    guessAnnasMediumWord();

    ASSERT_TRUE(shown("guessDraw_bar"));
    EXPECT_EQ(text("guessDraw_bar", "guessName_label"), "ANNA  is drawing a medium word.");
    // Empty labels matter here: the same bar serves both roles, and the drawer's word must not
    // show to a guesser.
    EXPECT_EQ(text("guessDraw_bar", "word_label"), "");
    EXPECT_EQ(text("guessDraw_bar", "guesWord_label"), "");
}

TEST_F(MessageBarTest, TheDrawerReadsTheWordAfterTheHeading)
{
    draw();

    EXPECT_EQ(text("guessDraw_bar", "guessNextLabel"), "YOU ARE DRAWING: ");
    // Heading and word are separate labels, and the 26 leading spaces push the word clear of the
    // heading.
    EXPECT_EQ(text("guessDraw_bar", "word_label"), std::string(26, ' ') + "lighthouse");
    EXPECT_EQ(text("guessDraw_bar", "guessName_label"), "");
}

TEST_F(MessageBarTest, TheSlotsListKnownLettersUntilTheLengthLaysThemOut)
{
    using Letter = MessageBarView::Letter;
    struct Case {
        int length;
        std::vector<Letter> letters;
        std::string shown;
    };
    // At length -1 the known letters are joined with commas. With a length, each slot is a letter
    // or an underscore followed by a space, so {5, d at 0, e at 3} gives "D _ _ e _ ". The letter
    // at place 0 is a capital in both forms, one at 7 is dropped from a word of 3, and a length of
    // 0 gives an empty text.
    const std::vector<Case> cases{
        {-1, {{"e", 1}, {"a", 4}}, "e, a"},      {-1, {{"d", 0}, {"e", 1}, {"a", 4}}, "D, e, a"},
        {5, {{"d", 0}, {"e", 3}}, "D _ _ e _ "}, {6, {{"a", 0}, {"e", 2}, {"e", 4}}, "A _ e _ e _ "},
        {3, {{"o", 1}, {"s", 7}}, "_ o _ "},     {0, {{"a", 0}}, ""},
    };
    for (const auto& [length, letters, expected] : cases)
        EXPECT_EQ(MessageBarView::slotsText(length, letters), expected) << expected;
}

TEST_F(MessageBarTest, RevealedLettersFillTheSlotsOnceEach)
{
    guessAnnasMediumWord();
    bar->setLetter("A", {0});
    bar->setLetter("e", {2, 4});
    // The length is not known yet, so a letter with two places is listed twice.
    EXPECT_EQ(text("guessDraw_bar", "guesWord_label"), "A, e, e");

    bar->setWordLength(6);
    // Sent a second time on purpose: places already filled must not be added again, and letters
    // from before the length must be kept.
    bar->setLetter("e", {2, 4});
    EXPECT_EQ(text("guessDraw_bar", "guesWord_label"), "A _ e _ e _ ");
}

TEST_F(MessageBarTest, HintResultsWithoutABarGoNowhere)
{
    // No turn has come yet, so there is no bar: the calls must neither fail nor create one.
    bar->setWordLength(4);
    bar->setLetter("a", {1});
    EXPECT_EQ(bar->hintPosition(), (runtime::Point{0, 0}));
    EXPECT_FALSE(shown("guessDraw_bar"));

    guessAnnasMediumWord();
    const auto slots = bar->messageBarView()->guessWordLabel()->globalRectangle();
    // The target is the middle of the top edge of the slots' label, in global coordinates.
    EXPECT_EQ(bar->hintPosition(), (runtime::Point{slots.x + slots.width / 2, slots.y}));
}

TEST_F(MessageBarTest, ACorrectGuessTellsThePointsInTheSystemLine)
{
    guessAnnasMediumWord();
    correct(10, 150);
    EXPECT_EQ(text("newMssg_anim", "textMssg1_label"), "You got it! you got 10 points, you now have 150");
    correct(0, 20);
    EXPECT_EQ(text("newMssg_anim", "textMssg1_label"), "You got it! you got 0 point, you now have 20");
    correct(1, 21);
    EXPECT_EQ(text("newMssg_anim", "textMssg1_label"), "You got it! you got 1 points, you now have 21");
}

TEST_F(MessageBarTest, OnlyTheDrawerHearsThatSomebodyGuessed)
{
    guessAnnasMediumWord();
    // The same message goes out twice in this test; the role alone decides whether it is shown and
    // heard.
    correctGuess(5);
    EXPECT_FALSE(shown("newMssg_anim"));
    EXPECT_THAT(played(), IsEmpty());

    draw();
    correctGuess(5);
    EXPECT_EQ(text("newMssg_anim", "textMssg1_label"), "Bob guessed the word, you earn 5 points!");
    EXPECT_THAT(played(), ElementsAre("word_guessed"));
}

TEST_F(MessageBarTest, AtMostTwoSystemLinesExistAndOneIsShown)
{
    guessAnnasMediumWord();
    correct(1, 1);
    correct(2, 3);
    correct(3, 6);

    EXPECT_EQ(countShown("newMssg_anim"), 1);
    EXPECT_EQ(text("newMssg_anim", "textMssg1_label"), "You got it! you got 3 points, you now have 6");
    // After three lines the third is shown, the second is hidden and the first is gone. The guess
    // bar is up as well, so the exact 2 also tells that it lies outside this layer.
    EXPECT_EQ(onLayer("popup"), 2) << "one hidden, the first destroyed";
}

TEST_F(MessageBarTest, AResetEmptiesTheSlotsAndANewMatchRemovesTheBar)
{
    guessAnnasMediumWord();
    bar->setWordLength(3);
    correct(1, 1);

    // The last value decides: with 0 the slots and the system line are cleared and the bar stays,
    // with 1 the bar is removed too.
    room->receive("reset", 2, 0);
    EXPECT_TRUE(shown("guessDraw_bar"));
    EXPECT_EQ(text("guessDraw_bar", "guesWord_label"), "");
    EXPECT_FALSE(shown("newMssg_anim"));

    room->receive("reset", 2, 1);
    EXPECT_FALSE(shown("guessDraw_bar"));
    EXPECT_EQ(bar->messageBarView(), nullptr);
}

TEST_F(MessageBarTest, TheBarOutlivesTheEndOfTheMatchUntilTheNextMatchResetsIt)
{
    guessAnnasMediumWord();
    correct(1, 1);
    // Two players of ten values each, then three closing values.
    room->receive("win", 1, 10, 5, 0.5, 1, "Anna", "u1", 20.0, 1, 2, 2, 5, 0, 0.1, 2, "Me", "u2", 10.0, 1, 0, 8, "cat",
                  1);
    EXPECT_EQ(text("guessDraw_bar", "guessName_label"), "ANNA  is drawing a medium word.");
    EXPECT_TRUE(shown("newMssg_anim"));

    room->receive("reset", 2, 1);
    EXPECT_FALSE(shown("guessDraw_bar"));
    // The controller goes on listening after it drops its bar, so the next turn builds a new one.
    guessAnnasMediumWord();
    EXPECT_EQ(text("guessDraw_bar", "guessName_label"), "ANNA  is drawing a medium word.");
}

TEST_F(MessageBarTest, TheBarLetsTheDrawersPointerThrough)
{
    draw();
    // Raises the system line, so that both clips of the loop are on the stage.
    correctGuess(5);
    for (const auto* symbol : {"guessDraw_bar", "newMssg_anim"}) {
        const auto* clip = shown(symbol);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->takesInput());
        EXPECT_FALSE(clip->childrenTakeInput());
    }
}

} // namespace
} // namespace game
