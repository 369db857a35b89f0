/*
 * Plays the word choice and the chat of a match from the drawer's and the guesser's side. The
 * tests feed server messages into the loopback room, click and type through the real views, and
 * compare what reaches the room, the chat log and the recorded lobby calls. The order of messages
 * matters: a turn settles who draws, and the start message then opens the tools or the chat for
 * that role.
 */
#include "game/gameplay/chat/ChatController.h"
#include "game/gameplay/chat/ChatView.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/gameplay/words/WordsController.h"
#include "game/gameplay/words/WordsView.h"
#include "game/match/MatchFixture.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using vantorix::MessageValues;

// The helpers look the views up anew at each call, so they stay right after a test leaves the
// match and initialises another.
struct MatchFlowTest : testing::MatchFixture {
    ChatView& chat() { return *manager->chatView(); }
    std::string log() { return chat().log()->text(); }
    vantorix::UIButton& panelButton(const char* name)
    {
        // Works only while the words controller holds a panel, which it does from the offer of
        // words until the round starts.
        return *manager->wordsController()->panel()->uiContainer()->child<vantorix::UIButton>(name);
    }
};

TEST_F(MatchFlowTest, TheDrawerPicksAWordOnceAndTheChatShowsItWhenTheRoundStarts)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    draw("cat", "lighthouse", "kangaroo");
    const auto panel = manager->wordsController()->panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isOnLayer());
    EXPECT_EQ(panel->uiContainer()->child<vantorix::UILabel>("word3Label")->text(), "kangaroo");
    EXPECT_FALSE(chat().enabled());
    EXPECT_FALSE(manager->toolsView()->drawingView()->visible());

    frames(10);
    clickOn(panelButton("hardBtn"));
    // The controller still holds the panel, so the button is found, but a choice has been made and
    // this click must send nothing.
    clickOn(panelButton("easyBtn"));
    // The choice goes out as a zero-based index, so the third word, "kangaroo", is 2.
    EXPECT_THAT(sentOf("chooseWord"), ElementsAre(MessageValues{2}));
    EXPECT_FALSE(panel->isOnLayer());
    EXPECT_EQ(manager->getSelectedWord(*manager->wordsController()).text, "kangaroo");

    start();
    EXPECT_FALSE(manager->wordsController()->panel());
    // The word is written to the log at the start message, not at the moment of the choice.
    EXPECT_THAT(log(), EndsWith("me: Draw this > kangaroo\n"));
    EXPECT_FALSE(chat().enabled());
    EXPECT_TRUE(manager->toolsView()->drawingView()->visible());
    EXPECT_FALSE(manager->toolsView()->guessingView()->visible());

    stage->pointerMove({600, 350});
    stage->pointerPress({600, 350});
    frame();
    stage->pointerMove({660, 380});
    frame();
    stage->pointerRelease({660, 380});
    EXPECT_FALSE(sentOf("lineDraw").empty()) << "the drawer's strokes go to the room";
}

TEST_F(MatchFlowTest, AGuessIsTrimmedFilteredAndLoggedAsTyped)
{
    enter(2, {{1, "Bea"}, {2, "Ann"}});
    // Player 1 draws while the local player is 2, so the chat opens for guessing.
    turn(1);
    start();
    EXPECT_EQ(chat().button()->text(), "GUESS");
    EXPECT_EQ(chat().input()->text(), ChatView::DEFAULT_GUESS_MESSAGE);
    clickOn(*chat().input());
    EXPECT_EQ(chat().input()->text(), "") << "the placeholder goes at the press";

    // Of these four entries only the first and the last are sent. One of blanks alone is empty
    // after trimming, and the untouched placeholder is not a guess.
    typeGuess("  dog \t");
    typeGuess("   ");
    typeGuess(ChatView::DEFAULT_GUESS_MESSAGE);
    typeGuess("you shit");
    ASSERT_EQ(sentOf("guess").size(), 2u);
    EXPECT_EQ(sentOf("guess")[0], MessageValues{"dog"});
    // The filter masks only the copy sent to the room. The log below keeps the player's own
    // wording, though trimmed.
    EXPECT_THAT(std::get<std::string>(sentOf("guess")[1][0]), HasSubstr("****"));
    EXPECT_EQ(log(), "me: dog\nme: you shit\n");
    EXPECT_EQ(chat().input()->text(), "");
    EXPECT_TRUE(manager->toolsView()->guessingView()->visible());

    // After the local player's own correct guess the chat closes, so the word cannot be given
    // away. The end of the turn opens it again.
    room->receive("correct", 40, 40, 10, 60, 30, 2, std::string("cat"), false);
    EXPECT_FALSE(chat().enabled());
    EXPECT_THAT(lobby.calls, ::testing::Contains("posted cat"));
    room->receive("timeOver", std::string("cat"), 3.0);
    EXPECT_TRUE(chat().enabled());
}

TEST_F(MatchFlowTest, ALateJoinerWhoseFirstMessageIsStartGuesses)
{
    // The local player is made the drawer first, so that the test can show this role does not
    // survive into the next match.
    draw("old", "older", "oldest");
    manager->exitGame();
    room = std::make_shared<support::LoopbackRoom>();
    manager->init(room, asset);
    enter(3, {{1, "Bea"}, {3, "Lin"}});
    // No turn message comes before this one, so the player has to be taken for a guesser by
    // default.
    start();
    EXPECT_TRUE(chat().enabled());
    EXPECT_EQ(chat().button()->text(), "GUESS");
    EXPECT_THAT(log(), ::testing::Not(HasSubstr("Draw this")));
    EXPECT_THAT(lobby.calls, ::testing::Contains("guessingTutorial"));
    EXPECT_THAT(lobby.calls, ::testing::Not(::testing::Contains("drawingTutorial")));
}

TEST_F(MatchFlowTest, ColoursGoOutFromTheEndOfThePoolAndComeBackWhenAPlayerLeaves)
{
    enter(5, {{5, "me"}, {7, "Ann"}, {9, "Omar"}});
    const auto& controller = *manager->chatController();
    EXPECT_EQ(controller.colorOf(5), 0x000088u);
    EXPECT_EQ(controller.colorOf(7), 0x008800u);
    EXPECT_EQ(controller.colorOf(9), 0x888800u);
    // Ann's colour goes back to the end of the pool, and colours are handed out from that end, so
    // the next to join gets 0x008800.
    room->receive("left", 7, std::string("Ann"), std::string("u7"));
    room->receive("join", 11, std::string("Noor"), 0, 1, 3, 0, std::string("u11"), 2.0, false);
    EXPECT_EQ(controller.colorOf(11), 0x008800u);
    room->receive("system", std::string("Round 2 of 3"));
    // Player 42 is not in the match, so the name in the log has to come from the message itself.
    room->receive("chat", 42, std::string("hi"), std::string("Ghost"), std::string("u42"));
    EXPECT_EQ(log(), "Ann: has left the match\nSystem: Round 2 of 3\nGhost: hi\n");
}

} // namespace
} // namespace game
