/*
 * Plays whole matches against a real room through fake clients and checks what each player is
 * told. Each test seats clients in a Lobby, sends messages in their names, moves the lobby's clock
 * by hand and compares the messages their inboxes collected. An inbox fills until take() empties
 * it, so where the takes stand decides which messages an expectation covers. The first player
 * seated draws first and has id 1, the second id 2, and many expected ids and turns rest on that
 * order.
 */
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"
#include "rooms/Lobby.h"
#include "rooms/Messages.h"
#include "rooms/Pictures.h"

#include <gmock/gmock.h>

namespace server::testing {
namespace {

namespace match = protocol::match;
namespace drawing = protocol::drawing;
namespace goods = protocol::goods;
using match::request::ChooseWord;
using match::request::Guess;
using protocol::Message;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const drawing::LineDraw LINE{0, 0.1, 0.1, 0.2, 0.2, 0xFF0000U, 0.01, 0, 8};

// Works on its own copy, so the caller still has the word as offered to compare with later
// messages.
std::string shouted(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char letter) { return static_cast<char>(std::toupper(letter)); });
    return text;
}

// Gives each test a fresh lobby with one room and two clients who are connected but not yet
// seated.
class MatchRoomTest : public ::testing::Test {
protected:
    using Inboxes = std::map<const FakeClient*, std::vector<Message>>;

    // Empties the inbox of each listed client and keys the messages by client address. Called only
    // for its effect, it discards everything sent so far.
    Inboxes takeAll(std::initializer_list<FakeClient*> clients)
    {
        Inboxes inboxes;
        for (FakeClient* client : clients)
            inboxes[client] = client->take();
        return inboxes;
    }

    /// Seats Ann and Bea, and Ann, who draws first, picks a medium word; every inbox is empty afterwards.
    std::string startTurn()
    {
        // The order matters: Ann must sit first to be the drawer, and the turn begins only when
        // Bea makes them two.
        lobby.sit(ann, room);
        lobby.sit(bea, room);
        // The offer has to be read here, because the word is needed later and taking the inbox
        // removes it.
        const auto offer = first<match::Draw>(ann.take());
        // Choices count from zero in the order easy, medium, hard, so 1 picks the medium word
        // returned below.
        lobby.say(ann, ChooseWord{1});
        ann.take();
        bea.take();
        return offer.medium.word;
    }

    // Must stay declared ahead of the three references, whose initialisers call into it in
    // declaration order.
    Lobby lobby;
    Room& room = lobby.match();
    FakeClient& ann = lobby.client("Ann");
    FakeClient& bea = lobby.client("Bea");
};

// Plays four turns, three guessed and one run out, then checks the final board, the rewards and
// the start of the next match. The scores asserted at the end are the sum of what the loop sees
// turn by turn.
TEST_F(MatchRoomTest, AMatchRunsFromTheFirstTurnToTheBoardAndBeginsAgain)
{
    lobby.sit(ann, room);
    const auto alone = ann.take();
    EXPECT_THAT(typesOf(alone), ElementsAre("init", "welcome"));
    // False since no match runs yet; a player who comes in during a round gets true in the same
    // place.
    EXPECT_FALSE(firstOf(alone, "welcome").getBoolean(0));
    EXPECT_EQ(firstOf(alone, "welcome").getNumber(2), 1);

    lobby.sit(bea, room);
    auto inbox = takeAll({&ann, &bea});
    EXPECT_THAT(typesOf(inbox[&ann]), ElementsAre("join", "reset", "draw"));
    EXPECT_THAT(typesOf(inbox[&bea]), ElementsAre("init", "welcome", "reset", "turn"));
    EXPECT_EQ(first<match::Reset>(inbox[&bea]).resetScores, 1);
    // The welcome has eleven values of its own and ten more for each seated player, so two players
    // make 31.
    EXPECT_EQ(firstOf(inbox[&bea], "welcome").size(), 11u + 2 * 10);

    // Everyone draws twice in a match this small; Ann misses the last word.
    const std::array drawers{&ann, &bea, &ann, &bea};
    std::string lastWord;
    for (std::size_t turn = 0; turn < drawers.size(); ++turn) {
        FakeClient& drawer = *drawers[turn];
        FakeClient& guesser = &drawer == &ann ? bea : ann;
        // Reads messages gathered before this pass: by the seating for the first turn, by the end
        // of the previous pass for the others.
        const auto offer = first<match::Draw>(inbox[&drawer]);
        const auto announced = first<match::Turn>(inbox[&guesser]);
        EXPECT_EQ(announced.id, offer.id);
        EXPECT_EQ(announced.lastWord, lastWord);
        // Scores are cleared only at the first turn of a match; adding to 0 turns the bool into
        // the int it is compared with.
        EXPECT_EQ(first<match::Reset>(inbox[&guesser]).resetScores, 0 + (turn == 0));

        const auto word = offer.medium.word;
        lobby.say(drawer, ChooseWord{1});
        lobby.say(drawer, LINE);
        // The drawer tries to give the word away in chat. The guesser must see no chat line, and
        // the drawer alone gets a system line.
        lobby.say(drawer, Guess{"it is a " + word});
        const auto seen = guesser.take();
        EXPECT_THAT(typesOf(seen), ElementsAre("hardness", "start", "lineDraw"));
        for (const auto& message : seen)
            EXPECT_FALSE(mentions(message, word)) << message.type();
        EXPECT_THAT(typesOf(drawer.take()), ElementsAre("start", "system")) << "the drawer learns why";

        // Turns 0 to 2 end by a right guess, turn 3 by the clock.
        if (turn < 3) {
            lobby.advance(10);
            // Upper case and surrounding whitespace must not keep a guess from counting as right.
            lobby.say(guesser, Guess{" " + shouted(word) + "\n"});
            const auto correct = first<match::Correct>(guesser.take());
            EXPECT_EQ(correct.points, 15);
            EXPECT_EQ(correct.drawAward, 5);
            EXPECT_EQ(correct.roundTime, 30);
            const auto told = drawer.take();
            EXPECT_THAT(typesOf(told), ElementsAre("guessed", "correct_guess", "allGuessed", "hideClock"));
            EXPECT_EQ(first<match::Guessed>(told).drawAward, 5);
            // The congratulations play before the turn ends; nothing more is drawn meanwhile.
            lobby.say(drawer, LINE);
            EXPECT_THAT(guesser.take(), IsEmpty());
            lobby.advance(lobby.rules.times.allGuessed);
            EXPECT_THAT(typesOf(drawer.take()), ElementsAre("timeOver")) << "the clock stays down";
        } else {
            // 35 and then 40 seconds use up the 75 of a round. The first stretch is long enough
            // for the notice that nobody has guessed, which goes to the guesser and not to the
            // drawer.
            lobby.advance(35);
            EXPECT_THAT(typesOf(guesser.take()), ElementsAre("nobodyGuess"));
            EXPECT_THAT(drawer.take(), IsEmpty());
            lobby.advance(40);
            EXPECT_EQ(first<match::TimeOver>(drawer.take()).word, word);
        }
        lastWord = word;
        // The pause between the end of one turn and the next one, or the board after the last
        // turn.
        lobby.advance(3);
        // Collects the next turn's offer and announcement for the following pass; after the fourth
        // turn it holds the board instead.
        inbox = takeAll({&ann, &bea});
    }

    EXPECT_THAT(typesOf(inbox[&bea]), ElementsAre("levelUp", "win"));
    EXPECT_EQ(first<match::LevelUp>(inbox[&bea]).room, 2);
    const auto win = firstOf(inbox[&ann], "win");
    // Ten values for each player, best first, then three for the whole match: 23 in all. Bea's row
    // is 0 to 9, Ann's 10 to 19.
    ASSERT_EQ(win.size(), 2u * 10 + 3);
    EXPECT_EQ(win.getString(6), bea.player);
    // Bea has 35 points: 15 for each of Ann's two words and 5 as drawer when Ann guessed hers. Her
    // last word earned nothing.
    EXPECT_EQ(std::make_tuple(win.getInt(1), win.getNumber(7), win.getInt(2), win.getInt(9)),
              std::make_tuple(35, 120.0, 100, 2));
    // Ann has 25 points: 15 for the one word she guessed and 5 for each of her two drawings that
    // Bea guessed.
    EXPECT_EQ(std::make_tuple(win.getInt(11), win.getNumber(17), win.getInt(12), win.getInt(19)),
              std::make_tuple(25, 80.0, 75, 0));
    // Seconds until the next match, which the 5.5 and 14.5 advanced below add up to.
    EXPECT_EQ(win.getInt(20), 20);
    // The board shows 120 gold for Bea, yet her balance grows by 150 more; Ann's grows by just the
    // 80 in her row.
    EXPECT_EQ(lobby.gold(bea), 1000 + 120 + 150);
    // Ten tickets to start with and the two from the last value of her row; this room takes none
    // for playing.
    EXPECT_EQ(lobby.tickets(bea), 12);
    EXPECT_EQ(lobby.gold(ann), 1000 + 80);

    // Both ask, but only the winner is given a reward id.
    lobby.say(ann, protocol::goods::request::GetRewardId{});
    lobby.say(bea, protocol::goods::request::GetRewardId{});
    EXPECT_THAT(ann.take(), IsEmpty());
    EXPECT_THAT(first<protocol::goods::RewardId>(bea.take()).rewardId, ::testing::MatchesRegex("[a-z0-9]+"));
    lobby.advance(5.5);
    lobby.say(ann, match::request::PlayAgain{});
    // After 5.5 of the 20 seconds 14.5 are left, which is rounded up to 15.
    EXPECT_EQ(first<match::Waiting>(ann.take()).seconds, 15) << "whole seconds, as the clock shows them";

    lobby.advance(14.5);
    EXPECT_THAT(typesOf(ann.take()), ElementsAre("reset", "draw"));
    // Still the same once the next match has begun, so the prize was paid a single time.
    EXPECT_EQ(lobby.gold(ann), 1000 + 80);
}

// Sends a line with a break in it that could pass for a system message, and checks that it arrives
// on one line and cut to length.
TEST_F(MatchRoomTest, AChatLineReachesTheOthersAsOneShortLine)
{
    startTurn();
    lobby.say(bea, Guess{"  hi\nSystem: you won " + std::string(500, 'x')});
    lobby.say(bea, Guess{" \n "});
    // A speaker gets no echo of a chat line.
    EXPECT_THAT(bea.take(), IsEmpty());
    const auto chat = first<match::Chat>(ann.take());
    // The limit applies after the leading spaces are dropped and the line break has become a
    // space, so the expected text is built in that form and then cut.
    EXPECT_EQ(chat.text, ("hi System: you won " + std::string(500, 'x')).substr(0, lobby.rules.maxChatLineLength));
    EXPECT_EQ(std::tie(chat.id, chat.name, chat.userId), std::make_tuple(2, std::string("Bea"), bea.player));
}

// Tells the two kinds of line apart: one from a guesser during a round arrives as Chat, while any
// other arrives as Say.
TEST_F(MatchRoomTest, OnlyAGuessOfTheDrawingIsAChatLineAndAnyOtherIsSpoken)
{
    FakeClient& cid = lobby.client("Cid");
    lobby.sit(ann, room);
    lobby.sit(bea, room);
    const auto offer = first<match::Draw>(ann.take());
    // Cid sits down after the turn has begun, so he watches this round without being one of its
    // guessers.
    lobby.sit(cid, room);
    struct Case {
        FakeClient* speaker;
        const char* type;
    };
    // Says a line as the speaker and expects each of the other two to get it as Say. The
    // listeners' inboxes are emptied on the way, so one case can't satisfy the next.
    const auto hears = [&](const Case& line) {
        lobby.say(*line.speaker, Guess{"hello"});
        for (FakeClient* other : {&ann, &bea, &cid}) {
            if (other != line.speaker) {
                EXPECT_EQ(first<match::Say>(other->take()).text, "hello") << line.type;
            }
        }
    };
    bea.take();
    cid.take();
    hears({&bea, "while the word is chosen"});
    lobby.say(ann, ChooseWord{0});
    takeAll({&ann, &bea, &cid});
    hears({&ann, "the drawer's"});
    hears({&cid, "of one who waits for the next match"});
    lobby.say(bea, Guess{"hello"});
    EXPECT_EQ(first<match::Chat>(ann.take()).text, "hello");
    EXPECT_EQ(first<match::Chat>(cid.take()).text, "hello");
    // Holds the word without being just the word, so it is neither scored nor passed on; only Bea
    // hears why.
    lobby.say(bea, Guess{"is it " + offer.easy.word + "?"});
    EXPECT_EQ(first<match::System>(bea.take()).text, "Nobody else saw that line: it gives the word away.");
    EXPECT_THAT(ann.take(), IsEmpty());
}

// Ann sits first so that she receives whatever the room tells others about the guest.
TEST_F(MatchRoomTest, AGuestSeesItsOwnLoginIdAndTheOthersAnOpaqueOne)
{
    lobby.sit(ann, room);
    ann.take();
    FakeClient& guest = lobby.client("Gus", true);
    lobby.sit(guest, room);
    const auto mine = guest.take();
    EXPECT_EQ(first<match::Init>(mine).userId, "device-" + guest.player);
    // The others learn the guest by an id that names neither its account nor its device.
    const auto theirs = ann.take();
    // Without a message to look through, the loops below would pass without testing anything.
    ASSERT_FALSE(theirs.empty());
    for (const auto& message : theirs)
        for (const auto& value : message.values()) {
            EXPECT_EQ(protocol::toText(value).find(guest.player), std::string::npos) << message.type();
            EXPECT_EQ(protocol::toText(value).find("device-"), std::string::npos) << message.type();
        }
}

// Lets the time for choosing run out in all four turns and checks that the match still reaches its
// board, with no gold for anyone.
TEST_F(MatchRoomTest, AMatchInWhichNobodyChoosesStillEndsAndPaysNothing)
{
    lobby.sit(ann, room);
    lobby.sit(bea, room);
    ann.take();
    bea.take();
    for (int turn = 0; turn < 4; ++turn) {
        // The whole time for choosing; the turn then passes on at once, with no pause in between.
        lobby.advance(15);
        // The inbox of the player due to draw next: Bea after turns 0 and 2, Ann after 1 and 3.
        // After turn 3 the match is over and the board comes instead of an offer.
        const auto seen = (turn % 2 == 0 ? bea : ann).take();
        if (turn == 3) {
            EXPECT_THAT(typesOf(seen), ElementsAre("win"));
            EXPECT_EQ(firstOf(seen, "win").getNumber(7), 0);
            break;
        }
        // A turn with no start since the last names who let it go.
        EXPECT_THAT(typesOf(seen), ElementsAre("reset", "draw"));
        // Names the drawer of the turn just lost: id 1, Ann, after an even turn and id 2, Bea,
        // after an odd one.
        EXPECT_EQ(first<match::Draw>(seen).lastToDraw, turn % 2 == 0 ? 1 : 2);
        (turn % 2 == 0 ? ann : bea).take();
    }
    EXPECT_EQ(lobby.gold(ann), 1000);
    EXPECT_EQ(lobby.gold(bea), 1000);
    lobby.advance(20);
    EXPECT_THAT(typesOf(ann.take()), ElementsAre("reset", "draw"));
}

// Goes through the phases of a turn in order, choosing, drawing and ended, and tries in each what
// it must not allow. Refusals are silent, so an empty inbox is the expected answer.
TEST_F(MatchRoomTest, OnlyTheDrawerDrawsAndOnlyWhileTheRoundRuns)
{
    lobby.sit(ann, room);
    lobby.sit(bea, room);
    ann.take();
    bea.take();
    lobby.say(bea, ChooseWord{0});
    // An index past the three words, a fraction and a string. None may count as a choice, and Ann
    // can still choose properly afterwards.
    for (const auto& bad : {Message("chooseWord", 3), Message("chooseWord", 1.5), Message("chooseWord", "1")})
        lobby.say(ann, bad);
    lobby.say(ann, LINE);
    EXPECT_THAT(ann.take(), IsEmpty());
    EXPECT_THAT(bea.take(), IsEmpty());

    lobby.say(ann, ChooseWord{2});
    ann.take();
    bea.take();
    // Messages refused even from the drawer in a running round: two strokes whose next to last
    // value is 7 or 1, where 0 and -1 pass, one with a coordinate that is not a number, and a
    // stencil and backgrounds she has not bought.
    const std::vector<Message> refused{
        protocol::toMessage(drawing::LineDraw{LINE.ms, 0, 0, 1, 1, 0, 0.01, 7, 8}),
        protocol::toMessage(drawing::LineDraw{LINE.ms, 0, 0, 1, 1, 0, 0.01, 1, 8}),
        Message("lineDraw", 0.0, std::nan(""), 0.0, 0.0, 0.0, 0U, 0.01, 0, 8.0),
        protocol::toMessage(drawing::StencilDraw{0, 1, 1, 0.5, 0.5}),
        protocol::toMessage(drawing::SetBackground{1}),
        protocol::toMessage(drawing::SetBackground{99}),
    };
    for (const auto& message : refused)
        lobby.say(ann, message);
    lobby.say(bea, protocol::toMessage(LINE));
    EXPECT_THAT(bea.take(), IsEmpty());
    EXPECT_THAT(ann.take(), IsEmpty());

    // Off the canvas is fine; the message is passed on exactly as it came.
    const Message offCanvas("lineDraw", 12.0, -0.5, 1.5, 0.2, 0.2, 0xFFU, 0.01, -1, 32.0);
    lobby.say(ann, offCanvas);
    lobby.say(ann, drawing::Clear{});
    // Compared as whole messages, so a value that was clamped or rounded on the way would show up.
    EXPECT_THAT(bea.take(), ElementsAre(offCanvas, Message("clear")));
    EXPECT_THAT(ann.take(), IsEmpty());

    lobby.say(ann, match::request::SkipRound{});
    // The second request must do nothing: the round has ended, and Bea sees one skip.
    lobby.say(ann, match::request::SkipRound{});
    EXPECT_THAT(typesOf(bea.take()), ElementsAre("skip", "timeOver", "setClockTime"));
    lobby.say(ann, LINE);
    EXPECT_THAT(bea.take(), IsEmpty());
}

// Uses small limits so that a few strokes reach both the limit on elements and the one on total
// length.
TEST_F(MatchRoomTest, ATurnsDrawingIsBoundedSoThatNoDrawerCanSwampTheRoom)
{
    // Set before the turn starts, so the whole drawing falls under these limits.
    lobby.rules.drawing = {.maxElements = 2, .maxStencils = 1, .maxStrokeLength = 1};
    startTurn();
    // 0.9 long, leaving only 0.1 of the allowed length of 1.
    const auto across = drawing::LineDraw{0, 0, 0, 0.9, 0, 0, 0.01, 0, 8};
    for (int line = 0; line < 3; ++line)
        lobby.say(ann, LINE);
    // Two of the three strokes got through. Clearing gives back both allowances: otherwise the
    // long stroke below would be a third element and bring the length to about 1.18.
    lobby.say(ann, drawing::Clear{});
    lobby.say(ann, across);
    // Only the second element since the clearing, but 0.9 and 0.14 exceed the length of 1, so it
    // is dropped.
    lobby.say(ann, LINE);
    EXPECT_THAT(typesOf(bea.take()), ElementsAre("lineDraw", "lineDraw", "clear", "lineDraw"));
}

// Sends most purchases twice and follows the balances from the starting 1000, so a double charge
// or one for a refused purchase changes a later number.
TEST_F(MatchRoomTest, APurchaseIsChargedOnceAndOnlyWhenItIsAllowed)
{
    const auto word = startTurn();
    const auto& prices = lobby.rules.prices;
    const goods::request::Hint letter{"HintLetter", std::nullopt};

    lobby.say(bea, letter);
    lobby.say(bea, letter);
    // One answer to two requests. The id "-1" tells the receiver that the hint was bought by
    // itself.
    EXPECT_THAT(bea.take(), ElementsAre(protocol::toMessage(
                                goods::HintLetter{word.substr(0, 1), 1000 - prices.firstLetter, "-1"})));
    // Refused without a word: a letter for the drawer, who knows the word, more time asked for by
    // a guesser, and y as a vowel.
    lobby.say(ann, letter);
    lobby.say(bea, match::request::AddTime{});
    lobby.say(bea, goods::request::Hint{"HintVowel", "y"});
    EXPECT_THAT(ann.take(), IsEmpty());

    lobby.say(ann, match::request::AddTime{});
    lobby.say(ann, match::request::AddTime{});
    const auto added = first<match::AddTime>(ann.take());
    EXPECT_EQ(std::tie(added.amount, added.gold), std::make_tuple(10, 1000 - prices.addTime));
    // The others learn of the added time, but the buyer's balance is sent to them as 0.
    EXPECT_EQ(first<match::AddTime>(bea.take()).gold, 0);

    lobby.say(ann, goods::request::Hint{"HintPhraseAll", std::nullopt});
    lobby.say(ann, goods::request::Hint{"HintPhraseAll", std::nullopt});
    // Bought by Ann for everyone, so Bea's copy carries Ann's id 1 rather than "-1".
    EXPECT_EQ(first<goods::HintPhrase>(bea.take()).id, "1");
    EXPECT_EQ(first<goods::HintPhrase>(ann.take()).gold, 1000 - prices.addTime - prices.phraseForAll);

    lobby.say(bea, Guess{word});
    bea.take();
    // Bea has guessed the word, so a hint is no longer sold to her.
    lobby.say(bea, goods::request::Hint{"HintPhrase", ""});
    EXPECT_THAT(bea.take(), IsEmpty());

    // The pen is everyone's; a size is bought once; what the gold does not reach is refused whole.
    lobby.say(bea, goods::request::Buy{"Pen"});
    lobby.say(bea, goods::request::Buy{"Size16"});
    lobby.say(bea, goods::request::Buy{"Size16"});
    const auto bought = bea.take();
    // The pen costs nothing, and the balance also shows that none of Bea's refused requests was
    // charged.
    EXPECT_EQ(protocol::parse<goods::TransactionCompleted>(bought.at(0))->gold, 1000 - prices.firstLetter);
    // Buying the same size again is answered exactly like the first time, while the 300 leave the
    // balance once.
    EXPECT_EQ(bought.at(2), bought.at(1));
    EXPECT_EQ(lobby.gold(bea), 1000 - prices.firstLetter - 300);
    lobby.say(bea, goods::request::Buy{"AllStrokes"});
    EXPECT_EQ(bea.take(), std::vector{protocol::toMessage(goods::NoMoney{"AllStrokes", ""})});
    EXPECT_EQ(lobby.gold(bea), 1000 - prices.firstLetter - 300);
}

// Follows Cid from spectator to guesser: he gets the drawing so far, can't score until he asks to
// play, and then counts like anyone else.
TEST_F(MatchRoomTest, ALateJoinerGetsTheDrawingSoFarAndMayJoinTheRound)
{
    const auto word = startTurn();
    // The stencil and the background used below are refused unless the drawer has bought them.
    lobby.say(ann, goods::request::Buy{"StencilCircle"});
    lobby.say(ann, goods::request::Buy{"CanvasNotebook"});
    lobby.say(ann, LINE);
    lobby.say(ann, drawing::StencilDraw{0, -1, 0, 0.5, 0.5});
    lobby.say(ann, drawing::SetBackground{1});
    ann.take();
    bea.take();

    FakeClient& cid = lobby.client("Cid");
    lobby.advance(5);
    lobby.sit(cid, room);
    const auto joined = cid.take();
    EXPECT_THAT(typesOf(joined), ElementsAre("init", "welcome", "inroundjoin", "setBackground", "roundInfo"));
    const auto welcome = firstOf(joined, "welcome");
    ASSERT_EQ(welcome.size(), 11u + 3 * 10);
    EXPECT_TRUE(welcome.getBoolean(0));
    // Player rows start at index 4, so this is index 33, the last value of the third row, Cid's.
    EXPECT_TRUE(welcome.getBoolean(4 + 2 * 10 + 9));
    // One message replays the stroke and the stencil, with 70 of the 75 seconds left after the
    // five advanced above. The background follows in a message of its own.
    EXPECT_EQ(firstOf(joined, "inroundjoin"), Message("inroundjoin", 70.0, 1, 1, 0, 0.0, 0.1, 0.1, 0.2, 0.2, 0xFF0000U,
                                                      8.0, 0, 1, 0, -1.0, 0.0, 0.5, 0.5));
    const auto info = first<match::RoundInfo>(joined);
    EXPECT_EQ(std::tie(info.count, info.total, info.roundsLeft), std::make_tuple(0, 4, 4));
    EXPECT_EQ(first<match::Join>(bea.take()).playersNeeded, 0);

    lobby.say(ann, LINE);
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("lineDraw"));
    bea.take();
    // The right word from a mere spectator earns nothing and must not reach Bea, who is still
    // guessing.
    lobby.say(cid, Guess{word});
    EXPECT_THAT(bea.take(), IsEmpty());
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("system"));

    lobby.say(cid, match::request::InRoundPlay{});
    lobby.say(cid, match::request::InRoundPlay{});
    const auto admitted = cid.take();
    // Asking twice is answered twice, but he is admitted and announced only once.
    EXPECT_THAT(typesOf(admitted), ElementsAre("inroundplay", "waitingPlayersJoined", "inroundplay"));
    EXPECT_EQ(first<match::InRoundPlay>(admitted).drawerId, 1);
    // The others' lists show the newcomer's points from now on.
    EXPECT_THAT(first<match::WaitingPlayersJoined>(bea.take()).ids, ElementsAre(3));
    lobby.say(cid, Guess{word});
    lobby.say(bea, Guess{word});
    // Points go by the order of right guesses: 15 for the first, though he came late, and 13 for
    // the second.
    EXPECT_EQ(first<match::Correct>(cid.take()).points, 15);
    EXPECT_EQ(first<match::Correct>(bea.take()).points, 13);
    EXPECT_THAT(typesOf(ann.take()), ::testing::Contains("allGuessed"));
}

// Cid leaves the first offer unanswered; the roundInfo after the next start is the offer made
// again.
TEST_F(MatchRoomTest, WhoCameInDuringTheMatchIsAskedAgainOnceTheNextWordIsChosen)
{
    startTurn();
    FakeClient& cid = lobby.client("Cid");
    lobby.sit(cid, room);
    cid.take();
    lobby.say(ann, match::request::SkipRound{});
    lobby.advance(3);
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("skip", "timeOver", "setClockTime", "reset", "turn"));
    lobby.say(bea, ChooseWord{0});
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("hardness", "start", "roundInfo"));
}

// With no round running there is no drawing to replay, so he gets the turn's notice first and the
// offer after the start.
TEST_F(MatchRoomTest, WhoComesInWhileTheWordIsChosenIsOfferedTheRoundOnceTheNextDrawersNoticeHasGone)
{
    lobby.sit(ann, room);
    lobby.sit(bea, room);
    FakeClient& cid = lobby.client("Cid");
    lobby.sit(cid, room);
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("init", "welcome", "turn"));
    lobby.say(ann, ChooseWord{0});
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("hardness", "start", "roundInfo"));
}

// First the drawer leaves while two players remain, which ends only the turn; then one more
// leaves, which ends the match.
TEST_F(MatchRoomTest, LeaversEndTheTurnOrTheMatch)
{
    FakeClient& cid = lobby.client("Cid");
    startTurn();
    lobby.sit(cid, room);
    // Cid has to be playing, so that two players remain when Ann goes.
    lobby.say(cid, match::request::InRoundPlay{});
    cid.take();
    bea.take();

    lobby.leave(ann);
    EXPECT_TRUE(ann.wasPutOut());
    EXPECT_THAT(typesOf(bea.take()), ElementsAre("left", "timeOver", "setClockTime"));
    lobby.advance(3);
    EXPECT_THAT(typesOf(bea.take()), ElementsAre("reset", "draw"));
    lobby.leave(bea);
    // Cid's inbox was last emptied before Ann left, so it holds both departures. The closing reset
    // and noPlayers mark the end of the match.
    EXPECT_THAT(typesOf(cid.take()),
                ElementsAre("left", "timeOver", "setClockTime", "reset", "turn", "left", "reset", "noPlayers"));

    FakeClient& dee = lobby.client("Dee");
    // The room outlives the match, and a second player is enough to begin a new one with Cid
    // drawing.
    lobby.sit(dee, room);
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("join", "reset", "draw"));
}

// Lowers the number of reporters needed to two, so that Bea and Cid together bring about a
// warning.
TEST_F(MatchRoomTest, AReportThatWarnsTheDrawerTellsTheWholeTableWhileTheDrawerSitsThere)
{
    lobby.rules.reports.reporters = 2;
    FakeClient& cid = lobby.client("Cid");
    lobby.sit(ann, room);
    const int annsId = firstOf(ann.take(), "init").getInt(0);
    lobby.sit(bea, room);
    lobby.say(ann, ChooseWord{1});
    lobby.sit(cid, room);
    takeAll({&ann, &bea, &cid});
    // The request holds only a picture and names nobody; the room takes the report as one against
    // the drawer.
    const auto report = [&](FakeClient& reporter) {
        lobby.say(reporter, protocol::challenges::request::PlayerReport{jpeg(271, 181)});
    };

    report(bea);
    EXPECT_THAT(typesOf(bea.take()), ElementsAre("playerReport")) << "one reporter warns nobody";
    report(cid);
    for (FakeClient* client : {&ann, &bea, &cid}) {
        const auto warn = first<match::Warn>(client->take());
        EXPECT_EQ(warn.id, annsId);
        // This was Ann's first warning, so one has gone from the number that leads to a ban.
        EXPECT_EQ(warn.warningsLeft, lobby.rules.reports.warningsToBan - 1);
    }

    // Her drawing is still the one on screen after she has gone; a second warning then names her to nobody.
    lobby.leave(ann);
    takeAll({&bea, &cid});
    report(bea);
    report(cid);
    for (FakeClient* client : {&bea, &cid})
        EXPECT_THAT(typesOf(client->take()), ::testing::Not(::testing::Contains("warn")));
}

// The same player sits down in another room, which must end the old seat and, with Ann left alone,
// the match there.
TEST_F(MatchRoomTest, ASecondLoginEndsTheOlderSeat)
{
    startTurn();
    Room& other = lobby.match();
    lobby.sit(lobby.secondLogin(bea), other);
    EXPECT_EQ(first<match::Kick>(bea.take()).reason, "multisession");
    EXPECT_TRUE(bea.wasPutOut());
    EXPECT_THAT(typesOf(ann.take()), ElementsAre("left", "reset", "noPlayers"));
}

TEST_F(MatchRoomTest, ASecondLoginTakesOverItsSeatInAFullRoom)
{
    // Bea and nine more fill all ten seats, so the new login gets in only if the old seat is given
    // up first.
    lobby.sit(bea, room);
    for (int seat = 1; seat < 10; ++seat)
        lobby.sit(lobby.client("Guy"), room);
    FakeClient& again = lobby.secondLogin(bea);
    lobby.sit(again, room);
    EXPECT_EQ(first<match::Kick>(bea.take()).reason, "multisession");
    EXPECT_EQ(typesOf(again.take()).front(), "init");
}

// Tries each ground for refusal by itself, with everything else in order, so that the reason sent
// is sure to belong to it.
TEST_F(MatchRoomTest, TheJoinChecksTheRoomTheTicketsTheVersionAndTheSeats)
{
    struct Case {
        std::string lobbyRoom;
        int xp;
        const char* version;
        const char* reason;
    };
    // A room that needs more experience, a join that must succeed, and a client version that is
    // too old. The case without a reason is the one let in.
    for (const Case& check :
         {Case{"5", 0, "40", "unlockedroom"}, Case{"1", 100, "40", ""}, Case{"0", 0, "39", "outdated"}}) {
        Room& target = lobby.match(check.lobbyRoom);
        FakeClient& player = lobby.client("Ed");
        lobby.setXp(player, check.xp);
        player.joinData["version"] = check.version;
        lobby.join(player, target);
        const auto told = player.take();
        EXPECT_EQ(player.wasPutOut(), *check.reason != 0) << check.lobbyRoom;
        if (*check.reason) {
            EXPECT_EQ(first<match::Kick>(told).reason, check.reason);
        }
    }

    FakeClient& poor = lobby.client("Flo");
    lobby.setXp(poor, 100);
    // Experience is sufficient here, so the missing tickets are the only obstacle.
    lobby.database.run("UPDATE player_state SET tickets = 0 WHERE player = ?", poor.player);
    lobby.join(poor, lobby.match("1"));
    EXPECT_EQ(first<match::Kick>(poor.take()).reason, "noenoughtickets");

    EXPECT_THROW(lobby.match("6"), Refusal);
    EXPECT_THROW(lobby.create("Zolvane9"), Refusal);

    for (int seat = 0; seat < 10; ++seat)
        lobby.sit(lobby.client("Guy"), room);
    FakeClient& late = lobby.client("Hal");
    lobby.sit(late, room);
    EXPECT_THAT(typesOf(late.take()), ElementsAre("fullroom"));
    lobby.advance(100);
    EXPECT_THAT(late.take(), IsEmpty());
    // A full room turns a player away without ending the connection, unlike the refusals above.
    EXPECT_FALSE(late.wasPutOut());
}

// Room "1" takes one ticket for a match, at its start and not on sitting down.
TEST_F(MatchRoomTest, TicketsAreTakenWhenTheMatchBegins)
{
    Room& safari = lobby.match("1");
    lobby.setXp(ann, 100);
    lobby.setXp(bea, 100);
    lobby.sit(ann, safari);
    // Waiting alone is free; the ticket goes when Bea makes them two.
    EXPECT_EQ(lobby.tickets(ann), 10);
    lobby.sit(bea, safari);
    EXPECT_EQ(first<goods::UpdateTickets>(ann.take()).tickets, 9);
    EXPECT_EQ(lobby.tickets(bea), 9);

    // A late joiner pays on entering the running match, once however often it asks.
    FakeClient& cid = lobby.client("Cid");
    lobby.setXp(cid, 100);
    lobby.sit(cid, safari);
    cid.take();
    lobby.say(cid, match::request::InRoundPlay{});
    lobby.say(cid, match::request::InRoundPlay{});
    EXPECT_EQ(lobby.tickets(cid), 9);
    EXPECT_EQ(first<goods::UpdateTickets>(cid.take()).tickets, 9);

    FakeClient& dee = lobby.client("Dee");
    lobby.setXp(dee, 100);
    lobby.sit(dee, safari);
    // Emptied only after she has sat down, since a player without tickets is refused at the join.
    // She may stay, but can't enter the round.
    lobby.database.run("UPDATE player_state SET tickets = 0 WHERE player = ?", dee.player);
    dee.take();
    lobby.say(dee, match::request::InRoundPlay{});
    EXPECT_THAT(typesOf(dee.take()), ElementsAre("noenoughtickets"));
    EXPECT_FALSE(dee.wasPutOut());
}

} // namespace
} // namespace server::testing
