/*
 * Plays the client's match screen against the server's own room code in one process, with Ann as a
 * scripted client and Bea as the local player on the real screen. Bridge joins the two sides:
 * Bea's messages go into the server's room at once, while the answers queue until flush delivers
 * them. settle repeats this until neither side has more to say, and wait moves both clocks on
 * together. The tests then compare what the screen shows with what the server sent to Ann or
 * stored in its database.
 */
#include "game/gameplay/canvas/CanvasController.h"
#include "game/gameplay/chat/ChatView.h"
#include "game/gameplay/players/PlayerCellView.h"
#include "game/gameplay/players/PlayersController.h"
#include "game/gameplay/players/PlayersView.h"
#include "game/gameplay/score/ScoreController.h"
#include "game/gameplay/score/ScoreUserSlot.h"
#include "game/gameplay/score/ScoreView.h"
#include "game/gameplay/timer/TimerController.h"
#include "game/gameplay/timer/TimerView.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/gameplay/words/WordsController.h"
#include "game/gameplay/words/WordsView.h"
#include "game/match/MatchFixture.h"
#include "protocol/Frames.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"
#include "rooms/Lobby.h"
#include "server/rules/Wallet.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UITextInput.h"

#include <cmath>

namespace game {
namespace {

using server::testing::FakeClient;

/// The local player's connection to the server's room: what the client sends goes in at once, and what the room
/// sends waits until the test hands it over, as between frames.
class Bridge : public vantorix::Room, public server::Link {
public:
    explicit Bridge(server::testing::Lobby& lobby) : Room("bridge", "Zolvane9"), m_lobby(lobby) {}

    bool connected() const override { return true; }
    void sendValues(std::string_view type, vantorix::MessageValues values) override
    {
        // Each value is unpacked from the client's variant and added to the protocol's message.
        // The values were taken by value, so moving them out leaves the caller's untouched.
        protocol::Message message{std::string(type)};
        for (auto& value : values)
            std::visit([&message](auto& kept) { message.add(std::move(kept)); }, value);
        m_lobby.registry.deliver(channel, *this, message);
    }
    void sendMessage(const vantorix::MultiplayerMessage& message) override
    {
        // Casting to a reference throws std::bad_cast for any other kind of message, so a wrong
        // type fails loudly.
        const auto& values = dynamic_cast<const support::ValuesMessage&>(message).values();
        sendValues(message.type(), values);
    }
    void disconnect() override {}

    void send(const server::Packet& packet) override
    {
        // Packets that do not decode, and frames other than room messages, are dropped here.
        const auto frame = protocol::decode(*packet);
        if (frame && frame->kind == protocol::FrameKind::RoomMessage)
            m_inbox.push_back(frame->message);
    }
    void close(const std::string&) override {}

    /// Delivers what the room sent; true when there was something.
    bool flush()
    {
        // The inbox is emptied before delivery because a handler may send, and the room may answer
        // while the loop still runs. Such answers land in the fresh inbox and wait for the next
        // flush, so the list being walked never changes.
        const auto inbox = std::exchange(m_inbox, {});
        for (const auto& message : inbox) {
            vantorix::MessageValues values;
            for (const auto& value : message.values())
                std::visit([&values](const auto& kept) { values.emplace_back(kept); }, value);
            deliver(support::ValuesMessage(message.type(), std::move(values)));
        }
        return !inbox.empty();
    }

    // The room's address in the registry. It has to be set before the client sends anything, so
    // seatBea fills it in before joining.
    std::uint32_t channel = 0;

protected:
    std::shared_ptr<vantorix::MultiplayerMessage> createEmptyMessage(std::string_view type) override
    {
        return std::make_shared<support::ValuesMessage>(type);
    }

private:
    server::testing::Lobby& m_lobby;
    std::vector<protocol::Message> m_inbox;
};

// Replaces the fixture's loopback room with a Bridge to a server room, and holds the moves both
// players make in a turn.
struct ServerMatchTest : testing::MatchFixture {
    // The base constructor has already started a match on the loopback room; it is ended here so
    // that seatBea can start the manager on the bridge.
    ServerMatchTest() { manager->exitGame(); }

    /// Bea, the local player, takes a seat.
    void seatBea()
    {
        bridge->channel = serverRoom.channel();
        // Joining comes before init, so whatever the room sends on joining stays in the bridge's
        // inbox. It is delivered by settle, once the manager is there to receive it.
        host.registry.join(serverRoom, {*bridge, 0, "fb9", "fb9", {{"first_name", "Bea"}}}, 99);
        manager->init(bridge, asset);
        settle();
    }

    /// Lets both sides answer each other until nothing more is said.
    void settle()
    {
        // A frame follows each delivery, so the client can answer before the inbox is looked at
        // again. The last frame shows the result of the final messages.
        while (bridge->flush())
            frame();
        frame();
    }
    /// Time passes on both sides, a second at a time.
    void wait(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            // The server moves one second and the client 30 frames of 33 ms, 990 ms. settle adds
            // at least one more frame, which makes 1023, so the two clocks stay close but not
            // equal.
            host.advance(1);
            frames(30);
            settle();
        }
    }
    /// From everybody having guessed to the next turn: the congratulations, then the word shown.
    void turnEnds() { wait(static_cast<int>(std::ceil(host.rules.times.allGuessed + host.rules.times.afterTurn))); }
    std::string annWord()
    {
        // Taking Ann's messages empties her inbox, so the word can be read once per turn. Value 2
        // is the medium word, matching the ChooseWord{1} that annDraws sends; the two must change
        // together.
        for (const auto& message : ann.take())
            if (message.type() == "draw")
                return message.getString(2);
        return {};
    }
    void annDraws()
    {
        const auto word = annWord();
        // A failed ASSERT returns from this helper but not from the test that called it, so later
        // steps still run and may fail as a consequence.
        ASSERT_FALSE(word.empty());
        host.say(ann, protocol::match::request::ChooseWord{1});
        settle();
        ASSERT_TRUE(manager->chatView()->enabled()) << "the guesser may type";
        EXPECT_TRUE(manager->toolsView()->guessingView()->visible()) << "the guesser's power-ups";
        wait(10);
        clickOn(*manager->chatView()->input());
        // The wrong guess comes first, to show that it neither ends the turn nor takes the focus
        // from the input, which was clicked once for both.
        typeGuess("nope");
        typeGuess(word);
        settle();
        turnEnds();
    }
    void beaDraws()
    {
        const auto panel = manager->wordsController()->panel();
        ASSERT_TRUE(panel);
        frames(10);
        clickOn(*panel->uiContainer()->child<vantorix::UIButton>("mediumBtn"));
        settle();
        // The word is read after settle, when the choice has gone to the server and its answer has
        // come back.
        const auto word = manager->getSelectedWord(*manager->wordsController()).text;
        EXPECT_TRUE(manager->toolsView()->drawingView()->visible()) << "the drawer's tool bar";
        EXPECT_FALSE(manager->toolsView()->guessingView()->visible());
        // A stroke from (500, 300) to (600, 340), with a frame after the press and another after
        // the move, so the canvas sees two separate positions.
        stage->pointerMove({500, 300});
        stage->pointerPress({500, 300});
        frame();
        stage->pointerMove({600, 340});
        frame();
        stage->pointerRelease({600, 340});
        bool lineReachedAnn = false;
        // No settle is needed before looking, since the bridge hands Bea's line to the room at
        // once. The result is kept across the loop so that a later message of another type does
        // not clear it.
        for (const auto& message : ann.take())
            lineReachedAnn = lineReachedAnn || message.type() == "lineDraw";
        EXPECT_TRUE(lineReachedAnn);
        wait(10);
        host.say(ann, protocol::match::request::Guess{word});
        settle();
        turnEnds();
    }

    // The host is declared first because the room, Ann and the bridge are all taken from it, and
    // members are initialized in order of declaration.
    server::testing::Lobby host;
    server::Room& serverRoom = host.match();
    FakeClient& ann = host.client("Ann");
    std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>(host);
};

TEST_F(ServerMatchTest, AWholeMatchAgainstTheServersRoomEndsOnTheBoard)
{
    host.sit(ann, serverRoom);
    seatBea();
    ASSERT_TRUE(manager->initialized());
    const auto& list = *manager->playersView();
    EXPECT_EQ(list.firstCell()->nameLabel()->text(), "Ann");
    EXPECT_EQ(list.cellAt(1)->nameLabel()->text(), "Bea");
    EXPECT_EQ(list.cellAt(0)->stateIcon()->currentFrame(), 2) << "Ann draws first";

    annDraws();
    // 70 frames, about 2.3 seconds, let the points appear and the rows slide before their order is
    // read.
    frames(70);
    EXPECT_EQ(list.firstCell()->nameLabel()->text(), "Bea") << "the right guess put Bea ahead";
    EXPECT_EQ(list.firstCell()->pointsLabel()->text(), "15 pts");
    // With the turn above, each player draws twice, and the match ends after these four turns.
    beaDraws();
    annDraws();
    beaDraws();

    const auto* score = manager->scoreController().get();
    ASSERT_TRUE(score->matchOver());
    frame(3000);
    ASSERT_TRUE(score->board());
    const auto& board = *score->board();
    EXPECT_FALSE(board.uiContainer()->child<vantorix::UILabel>("playerWin_label")->text().empty());
    ASSERT_FALSE(board.slots().empty());
    // Of two players the winner has no row, so one slot is shown and the next stays hidden.
    EXPECT_TRUE(board.slots()[0]->visible());
    EXPECT_FALSE(board.slots()[1]->visible());
    // 25 frames reach the payment that ScoreTest finds at the 24th.
    frames(25);
    // The recording lobby adds a level's gold to rewardGold and not to the top bar, so it takes
    // the sum of both to equal the stored balance.
    EXPECT_EQ(lobby.topBarGold + lobby.rewardGold,
              server::Wallet(host.database, host.rules.newPlayer).state("fb9").gold)
        << "the top bar agrees with the database, once the lobby has paid the level's reward";
    EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
}

TEST_F(ServerMatchTest, TheDrawerBuysTimeAndGivesUpTheTurn)
{
    host.sit(ann, serverRoom);
    seatBea();
    // Ann's turn is played out first so that Bea becomes the drawer.
    annDraws();
    const auto panel = manager->wordsController()->panel();
    ASSERT_TRUE(panel);
    frames(10);
    clickOn(*panel->uiContainer()->child<vantorix::UIButton>("easyBtn"));
    settle();
    auto* clock = manager->timerController()->clock().get();
    ASSERT_TRUE(clock);
    const double before = clock->time();
    const int gold = lobby.topBarGold;
    clickOn(*clock->addTimeButton());
    settle();
    // About a second runs off the clock in these frames, so the time ends above its old value only
    // if the bought seconds were added.
    frames(30);
    EXPECT_GT(clock->time(), before) << "the server's seconds reached the clock";
    EXPECT_LT(lobby.topBarGold, gold);
    EXPECT_EQ(lobby.topBarGold, server::Wallet(host.database, host.rules.newPlayer).state("fb9").gold);

    // Empties Ann's inbox so that a "skip" found below must come from the button pressed next.
    ann.take();
    clickOn(*manager->toolsView()->uiContainer()->child<vantorix::UIButton>("drawingBar.giveupBtn"));
    settle();
    bool skipped = false;
    for (const auto& message : ann.take())
        skipped = skipped || message.type() == "skip";
    EXPECT_TRUE(skipped) << "the others hear that the drawer gave up";
    EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
}

TEST_F(ServerMatchTest, ALateJoinerSeesTheDrawingAndALeaverGoes)
{
    FakeClient& cy = host.client("Cy");
    host.sit(ann, serverRoom);
    host.sit(cy, serverRoom);
    host.say(ann, protocol::match::request::ChooseWord{1});
    // Drawn before Bea is seated, so her client can learn of this line only from what the room
    // sends a late joiner. It accounts for the one cached element.
    host.say(ann, protocol::drawing::LineDraw{0, 0.1, 0.1, 0.4, 0.3, 0xFF0000U, 0.01, 0, 8});
    // Five seconds pass for the server alone, as Bea's client is not yet in the match.
    host.advance(5);

    seatBea();
    EXPECT_EQ(manager->canvasController()->cachedElements(), 1u) << "the drawing so far";
    ASSERT_TRUE(manager->timerController()->clock());
    EXPECT_GT(manager->timerController()->clock()->time(), 0);
    EXPECT_TRUE(manager->chatView()->enabled());
    EXPECT_EQ(manager->playersView()->firstCell()->nameLabel()->text(), "Ann");

    host.leave(cy);
    settle();
    EXPECT_THAT(manager->chatView()->log()->text(), ::testing::HasSubstr("Cy: has left the match"));
    EXPECT_EQ(manager->getPlayerNameById(*manager->playersController(), 2), "");
    EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
}

} // namespace
} // namespace game
