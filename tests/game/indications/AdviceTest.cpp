/*
 * Checks the texts and the lifetime of three advice cards: who draws next, what a guesser sees,
 * and what the drawer sees. Each test calls a controller's steps in the order of a round and reads
 * the labels of the resulting popup from the stage. Messages serve here as plain arguments, built
 * by hand with the fields in wire order.
 */
#include "game/gameplay/indications/drawing/DrawingAdviceController.h"
#include "game/gameplay/indications/guessing/GuessingAdviceController.h"
#include "game/gameplay/indications/nextdrawing/NextDrawingAdviceController.h"
#include "game/indications/IndicationsFixture.h"

namespace game {
namespace {

using support::ValuesMessage;

/// The three advice cards. No message of the room reaches them; their owners' steps are called by hand.
struct AdviceTest : testing::IndicationsFixture {
    AdviceTest()
    {
        for (auto* controller : controllers()) {
            controller->setDelegate(match.get());
            controller->initialize(room, asset);
        }
    }
    ~AdviceTest() override
    {
        // Two tests have already destroyed one of the controllers by the time this runs, so
        // destroy() has to bear a second call.
        for (auto* controller : controllers())
            controller->destroy();
    }

    // The pointers don't own anything; the shared_ptr members below keep the controllers alive.
    std::vector<IndicationController*> controllers() { return {next.get(), guessing.get(), drawing.get()}; }

    /// Bob draws next; Anna (1) drew last.
    static ValuesMessage turn(const vantorix::MessageValue& lastPlayersGuessed)
    {
        return ValuesMessage("turn", {2, 15.0, "cat", 1, "u2", lastPlayersGuessed});
    }
    static ValuesMessage draw()
    {
        return ValuesMessage("draw", {"cat", "", "lighthouse", "", "kangaroo", "", 15.0, "", 1, 3, ""});
    }

    std::shared_ptr<NextDrawingAdviceController> next = std::make_shared<NextDrawingAdviceController>();
    std::shared_ptr<GuessingAdviceController> guessing = std::make_shared<GuessingAdviceController>();
    std::shared_ptr<DrawingAdviceController> drawing = std::make_shared<DrawingAdviceController>();
};

TEST_F(AdviceTest, TheRoomsMessagesShowNoAdvice)
{
    // A player who does not draw gets no drawing card in the first place, so without this flag the
    // check on drawUserStart would prove nothing.
    match->drawing = true;
    for (const ValuesMessage& message :
         {turn("players|1|3"), draw(), ValuesMessage("hardness", {1, 2, "u2"}), ValuesMessage("start", {80.0, 15.0}),
          ValuesMessage("inroundjoin", {40.0, 1, 2}), ValuesMessage("correct", {10, 150, 3, 80, 40, 2, "cat", false}),
          ValuesMessage("correct_guess", {5, 20, 80, 40, 2, "Bob", 10, 30, 2})})
        room->receive(message);

    for (const auto* symbol : {"guessUserNext", "guessUserStart", "drawUserStart"})
        EXPECT_FALSE(shown(symbol)) << symbol;
}

TEST_F(AdviceTest, TheNextDrawingAdviceSaysWhoGuessedOrRefusedAndWhoDrawsNext)
{
    struct Case {
        vantorix::MessageValue lastPlayersGuessed;
        std::string firstLine;
    };
    // Ids after "players" become names: 1 and 3 give "Anna, Cleo". An id that isn't a number, such
    // as x, gives an empty name but keeps its comma. Both the text "nobody" and the number 0 mean
    // that nobody guessed.
    const std::vector<Case> cases{{"players|1|3", "Guessed: Anna, Cleo\n"},
                                  {"players|3|x", "Guessed: Cleo, \n"},
                                  {"", ""},
                                  {"nobody", "Nobody guessed word\n"},
                                  {0, "Nobody guessed word\n"}};
    for (const auto& [lastPlayersGuessed, firstLine] : cases) {
        next->onTurn(turn(lastPlayersGuessed));
        EXPECT_EQ(text("guessUserNext", "guessNextLabel"), firstLine + "BOB is drawing next.") << firstLine;
        // The start closes the card between the cases. Without it the next turn would count as a
        // second one before a start, and the first line would name a refusal.
        next->onStart();
        EXPECT_FALSE(shown("guessUserNext"));
    }

    // A second turn before any start: the last drawer chose not to draw. The card stands alone, left of the clock.
    next->onTurn(turn(""));
    // The draw message changes the second line to address the player and keeps the refusal in the
    // first, still on a single card.
    next->onDraw(draw());
    EXPECT_EQ(text("guessUserNext", "guessNextLabel"), "Anna chose not to draw\nYOU ARE DRAWING NEXT");
    ASSERT_EQ(countShown("guessUserNext"), 1);
    const auto box = shown("guessUserNext")->boundsIn(*stage);
    EXPECT_DOUBLE_EQ(box.y, 20);
    // The right edge is expected at 919.
    EXPECT_DOUBLE_EQ(box.x + box.width, 1024 - 105);

    next->onReset();
    EXPECT_FALSE(shown("guessUserNext"));
}

TEST_F(AdviceTest, TheGuessingAdviceFollowsTheDrawerTheHintsAndTheRightGuess)
{
    guessing->onTurn();
    guessing->onHardness(ValuesMessage("hardness", {2, 1, "u1"}));
    guessing->onStart();
    EXPECT_EQ(text("guessUserStart", "guessName_label"),
              "ANNA is drawing an hard word.\nNOTE: SPELLING THE WORD IS CHEATING");
    EXPECT_EQ(text("guessUserStart", "guesWord_label"), "");

    // The letter arrives before the length is known, so no blanks can be shown yet. Repeating it
    // in lower case at the same place neither doubles it nor changes its case.
    guessing->setLetter("C", {0});
    guessing->setLetter("c", {0});
    EXPECT_EQ(text("guessUserStart", "guesWord_label"), "C");
    // With the length known, the open places appear as blanks: one known letter of three gives "C
    // _ _ ", trailing space included.
    guessing->setWordLength(3);
    EXPECT_EQ(text("guessUserStart", "guesWord_label"), "C _ _ ");
    EXPECT_GT(guessing->hintPosition().y, 20);

    // The first value supplies the points and the seventh the word.
    guessing->onCorrect(ValuesMessage("correct", {10, 150, 3, 80, 40, 2, "cat", false}));
    EXPECT_EQ(text("guessUserStart", "guessName_label"), "Good you got it\nYou received 10 points\nThe word was cat");

    // The drawer gets none; a late joiner gets it at once, from the drawing's own fields.
    guessing->onDraw();
    // After onDraw a start adds no card, so the count stays at one.
    guessing->onStart();
    ASSERT_EQ(countShown("guessUserStart"), 1);
    // Drawer 3 is Cleo. The hardness 7 has no name, which leaves two spaces before "word" in the
    // text expected below.
    guessing->onInRoundJoin(ValuesMessage("inroundjoin", {40.0, 7, 3}));
    EXPECT_EQ(text("guessUserStart", "guessName_label"),
              "CLEO is drawing an  word.\nNOTE: SPELLING THE WORD IS CHEATING");
    EXPECT_EQ(countShown("guessUserStart"), 1);

    guessing->destroy();
    EXPECT_FALSE(shown("guessUserStart"));
    // With the card gone the hint position falls back to x = 0.
    EXPECT_EQ(guessing->hintPosition().x, 0);
}

TEST_F(AdviceTest, TheDrawingAdviceNamesAGuesserForFiveSeconds)
{
    drawing->onDraw(draw());
    // match->drawing is still unset here, so show() must leave the stage empty although the words
    // have already arrived.
    drawing->show();
    EXPECT_FALSE(shown("drawUserStart")) << "shown to a player who does not draw";

    match->drawing = true;
    drawing->show();
    EXPECT_EQ(text("drawUserStart", "word_label"), "lighthouse");
    EXPECT_EQ(text("drawUserStart", "spellingIsCheating_label"), "NOTE: SPELLING THE WORD IS CHEATING");
    frames(1);

    drawing->onCorrectGuess(ValuesMessage("correct_guess", {5, 20, 80, 40, 2, "Bob", 10, 30, 2}));
    frames(1);
    EXPECT_EQ(text("drawUserStart", "spellingIsCheating_label"), "BOB GUESSED THE WORD!");
    // 140 frames of 33 ms make 4.62 s, just short of the five seconds. The 20 frames that follow
    // bring it to 5.28 s, when the note about spelling is back.
    frames(140, 33);
    EXPECT_EQ(text("drawUserStart", "spellingIsCheating_label"), "BOB GUESSED THE WORD!");
    frames(20, 33);
    EXPECT_EQ(text("drawUserStart", "spellingIsCheating_label"), "NOTE: SPELLING THE WORD IS CHEATING");

    // A weak pointer watches the card without keeping it alive, so it expires once the controller
    // and the popup manager have both let go.
    const std::weak_ptr<runtime::Object> card = shown("drawUserStart")->weak_from_this();
    drawing->destroy();
    popups->removeAllPopups();
    frames(2);
    EXPECT_TRUE(card.expired()) << "the card outlives the match";
}

} // namespace
} // namespace game
