/*
 * Plays the server's side of the drawing, guessing and leaderboard rooms and checks what the three
 * challenge controllers send, show and report, along with the advice toast, the retry timer and
 * the parsers beside them. A controller asks for a room, a test answers that attempt through join
 * or refuses it, and messages received on the room then drive the popups. Time has two sources:
 * Scheduler::advance drives pauses, retries and timeouts, while frame drives flights and
 * animations. Events are gathered in seen, in order, once record has been told which types to
 * listen for.
 */
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "game/layout/Popup.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/challenge/CanvasController.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/DrawChallengeView.h"
#include "game/menus/challenge/WordSelectorView.h"
#include "game/menus/challenge/advices/ChallengeAdvicesController.h"
#include "game/menus/challenge/advices/ChallengeAdvicesView.h"
#include "game/menus/challenge/guess/ChallengeGuessController.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardController.h"
#include "game/menus/challenge/list/ChallengeDataEntry.h"
#include "game/menus/challenge/util/ReconnectTimer.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/tickets/TicketsEvent.h"
#include "runtime/paint/Surface.h"
#include "vantorix/debug/ILogAppender.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"

#include <functional>

#include <fmt/format.h>

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Room types by which join and takeJoin look up an attempt. They must equal what the controllers
// ask for, or no attempt is found.
constexpr std::string_view DRAWING_ROOM = "DrawingRoomV010300";
constexpr std::string_view GUESSING_ROOM = "GuessingRoomV010300";
constexpr std::string_view CHALLENGE_ROOM = "ChallengeRoomV010300";

/// The texts of the log's "MESSAGE" entries.
struct Messages : vantorix::ILogAppender {
    void addLogMessage(const std::string& type, const std::string&, const std::string& message) override
    {
        // Entries of other types are dropped, so a test can compare the whole list without the
        // rest of the log getting in.
        if (type == "MESSAGE")
            texts.push_back(message);
    }
    std::vector<std::string> texts;
};

struct Challenges : LobbyScreen {
    ~Challenges() override
    {
        // All three are destroyed here for every test, whether they were never initialized or a
        // test has destroyed them already, so destroy has to bear both.
        drawing->destroy();
        guessing->destroy();
        leaderboard->destroy();
    }

    // Answers the oldest attempt of this type with a connected room and takes it off the list. The
    // controller may turn the room down, which a test sees as connected() being false on the room
    // returned here.
    std::shared_ptr<support::LoopbackRoom> join(std::string_view type)
    {
        auto room = std::make_shared<support::LoopbackRoom>("room", std::string(type));
        services->rooms->takeJoin(type).onOk(room);
        return room;
    }
    /// The popups on a layer, without their overlays.
    std::vector<std::shared_ptr<runtime::Clip>> popups(std::string_view layer)
    {
        std::vector<std::shared_ptr<runtime::Clip>> found;
        // An overlay has no symbol name, so asking for a named clip leaves just the popups. The
        // layer's own order is kept.
        for (const auto& child : layers->layer(layer)->children())
            if (auto clip = std::dynamic_pointer_cast<runtime::Clip>(child); clip && !clip->symbol().empty())
                found.push_back(std::move(clip));
        return found;
    }
    std::size_t popupsOn(std::string_view layer) { return popups(layer).size(); }
    /// Clicks the middle of a popup's child.
    void pressOn(const runtime::Clip& popup, std::string_view name)
    {
        const auto button = popup.childNamed(name);
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on
        // without the click.
        ASSERT_TRUE(button) << name;
        click(button->localToGlobal({button->width() / 2, button->height() / 2}));
    }
    // Takes a dotted path inside a UIContainer, where pressOn above takes the name of a clip's
    // child.
    void press(vantorix::UIContainer& screen, std::string_view path)
    {
        const auto rectangle = screen.child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    /// The words dealt, the first one picked: the drawing popup is up.
    std::shared_ptr<support::LoopbackRoom> startDrawing()
    {
        // Each step opens the way for the next: initialize gives the service room, show asks for a
        // drawing room, "wordsSet" brings up the selector, and a checked word with continue
        // replaces it by the drawing popup.
        drawing->initialize(serviceRoom, "Ann", {});
        drawing->show(std::make_shared<GameRoom>("0"));
        auto room = join(DRAWING_ROOM);
        room->receive("wordsSet", std::string("cat"), std::string("dog"), std::string("owl"), std::string("_|_|x"),
                      0.0);
        auto& selector = *drawing->wordSelector()->uiContainer();
        press(selector, "slot1.check");
        press(selector, "continue_btn");
        return room;
    }
    // Doubled braces are how fmt writes a single one, and it prints a bool as true or false, which
    // is also valid JSON. players goes in unquoted, so it has to be empty or a list of JSON
    // objects.
    static std::string challengeData(std::string_view id, bool mine, bool collected, std::string_view players)
    {
        return fmt::format(
            R"({{"ID": "{}", "word": "owl", "timeLeft": 0, "isCreatedByMe": {}, "challengeReported": false,
            "isRewardCalculated": true, "rewardCollected": {}, "coinsReward": 30, "xpReward": 20,
            "challengePlayers": [{}]}})",
            id, mine, collected, players);
    }

    std::shared_ptr<DrawChallengeController> drawing = std::make_shared<DrawChallengeController>();
    std::shared_ptr<ChallengeGuessController> guessing = std::make_shared<ChallengeGuessController>();
    std::shared_ptr<ChallengeLeaderboardController> leaderboard = std::make_shared<ChallengeLeaderboardController>();
};

// A refusal must lead to a pause and one new attempt, neither to an immediate retry nor to giving
// up. After destroy nothing may try again.
TEST_F(Challenges, RefusedJoinsOfEveryRoomAreRetriedAfterAPauseAndNoLongerOnceDestroyed)
{
    drawing->initialize(serviceRoom, "Ann", {});
    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    // Each row holds what differs between the three screens, so that one loop puts them through
    // the same steps.
    const struct {
        std::string_view type;
        std::function<void()> start;
        std::function<void()> destroy;
    } screens[] = {
        {DRAWING_ROOM, [&] { drawing->show(std::make_shared<GameRoom>("0")); }, [&] { drawing->destroy(); }},
        {GUESSING_ROOM, [&] { guessing->joinChallenge("c1"); }, [&] { guessing->destroy(); }},
        {CHALLENGE_ROOM, [&] { leaderboard->showScoresChallenge("c1"); }, [&] { leaderboard->destroy(); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.type);
        screen.start();
        services->rooms->takeJoin(screen.type).onErr("refused");
        EXPECT_TRUE(services->rooms->joins.empty()) << "no attempt at once";
        runtime::Scheduler::instance().advance(ChallengeRoomJoin::RETRY_PAUSE);
        ASSERT_EQ(services->rooms->joins.size(), 1u);
        services->rooms->takeJoin(screen.type).onErr("refused");
        screen.destroy();
        // Sixty seconds cover the pause after a refusal as well as three waits of the retry timer,
        // so a leftover of either would show up as a new join.
        runtime::Scheduler::instance().advance(60'000);
        EXPECT_TRUE(services->rooms->joins.empty());
        // The leaderboard waits on layer 3 and the guess screen on layer 7, so adding both counts
        // catches a waiting popup left behind by either.
        EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_3) + popupsOn(PopupLayoutManager::POPUP_LAYER_7), 0u);
    }
}

TEST_F(Challenges, TheRetryTimerEndsOnceTwentySecondsAfterItsLastResetAndNotAtAllOnceDestroyed)
{
    ReconnectTimer timer;
    record(timer, {ReconnectTimer::END_TIMER});
    // Destroying a timer that never ran must leave it usable, as the reset right after it shows.
    timer.destroyTimer();
    timer.reset();
    runtime::Scheduler::instance().advance(ReconnectTimer::WAIT / 2);
    timer.reset();
    // With a wait of twenty seconds this stands at 10 s plus almost 20 s after the first reset,
    // but just short of 20 s after the second. Silence here proves that the second reset replaced
    // the first wait.
    runtime::Scheduler::instance().advance(ReconnectTimer::WAIT - 1);
    EXPECT_THAT(seen, IsEmpty()) << "a reset starts the whole wait again";
    runtime::Scheduler::instance().advance(1);
    // Three further waits pass without a second event: the timer runs once and does not repeat.
    runtime::Scheduler::instance().advance(3 * ReconnectTimer::WAIT);
    EXPECT_THAT(seen, ElementsAre("endTimer"));

    timer.reset();
    // Destroying twice after a reset covers both a running and an already stopped timer, and the
    // running wait must not fire later.
    timer.destroyTimer();
    timer.destroyTimer();
    runtime::Scheduler::instance().advance(3 * ReconnectTimer::WAIT);
    EXPECT_THAT(seen, ElementsAre("endTimer"));
}

// Covers the join that is never answered at all. Without an answer no retry pause begins, so the
// timer alone has to bring the next attempt.
TEST_F(Challenges, TheRetryTimerAddsAnAttemptEveryTwentySecondsOnlyWhileNoRoomIsHeld)
{
    drawing->initialize(serviceRoom, "Ann", {});
    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    const struct {
        std::string_view type;
        std::function<void()> start;
    } screens[] = {
        {DRAWING_ROOM, [&] { drawing->show(std::make_shared<GameRoom>("3")); }},
        {GUESSING_ROOM, [&] { guessing->joinChallenge("c1"); }},
        {CHALLENGE_ROOM, [&] { leaderboard->collectRewardChallenge("c1"); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.type);
        screen.start();
        // One unit short of the full wait, there is still just the first attempt.
        runtime::Scheduler::instance().advance(ReconnectTimer::WAIT - 1);
        EXPECT_EQ(services->rooms->joins.size(), 1u);
        runtime::Scheduler::instance().advance(1);
        ASSERT_EQ(services->rooms->joins.size(), 2u) << "the first join never answered";
        const auto& retry = *services->rooms->joins.back().request;
        EXPECT_EQ(retry.data(), services->rooms->joins.front().request->data()) << "the same request, made afresh";
        EXPECT_EQ(retry.joinData(), services->rooms->joins.front().request->joinData());
        // Takes the older attempt away unanswered, so that the join on the next line answers the
        // newer one, which is the one the controller will accept.
        services->rooms->takeJoin(screen.type);
        join(screen.type);
        runtime::Scheduler::instance().advance(3 * ReconnectTimer::WAIT);
        // The controllers are not destroyed between rounds, so this also shows that the screens of
        // earlier rounds, still holding their rooms, add no attempt.
        EXPECT_TRUE(services->rooms->joins.empty()) << "a room is held";
    }
}

TEST_F(Challenges, AWaitThatNeverEndsCanBeGivenUpAfterTwentySeconds)
{
    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    leaderboard->showScoresChallenge("c1");
    // The overlay is the front child of the layer, beneath the popup. The lambda yields null on an
    // empty layer, so the check below fails cleanly.
    const auto overlayOf = [&] {
        const auto& children = layers->layer(PopupLayoutManager::POPUP_LAYER_3)->children();
        return children.empty() ? nullptr : children.front();
    };
    const auto overlay = overlayOf();
    ASSERT_TRUE(overlay);
    // Beside the turning pencil, which stands in the middle.
    const auto corner = overlay->localToGlobal({20, 20});
    click(corner);
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_3), 1u) << "not before the wait";
    // The same stretch of time can also bring further join attempts, which is why the loop below
    // answers however many there are.
    runtime::Scheduler::instance().advance(ChallengeLoading::GIVE_UP_AFTER);
    click(corner);
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_3), 0u);
    // The attempts under way are answered later and left; no further one follows.
    while (!services->rooms->joins.empty())
        EXPECT_FALSE(join(CHALLENGE_ROOM)->connected());
    runtime::Scheduler::instance().advance(60'000);
    EXPECT_TRUE(services->rooms->joins.empty());
    // None of the late rooms was taken up after the wait was given up.
    EXPECT_EQ(leaderboard->apiRoom(), nullptr);
}

TEST_F(Challenges, OnlyTheLatestJoinIsTakenAndOneCompletingAfterDestroyIsLeft)
{
    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    leaderboard->showScoresChallenge("old");
    leaderboard->showScoresChallenge("new");
    ASSERT_EQ(services->rooms->joins.size(), 2u);
    EXPECT_EQ(services->rooms->joins[1].request->joinData()["challengeID"].toText(), "new");
    // Attempts are answered oldest first, so this is the join for "old". A later request has
    // replaced it, and the controller must leave the room instead of listening to two.
    const auto older = join(CHALLENGE_ROOM);
    EXPECT_FALSE(older->connected());
    const auto latest = join(CHALLENGE_ROOM);
    EXPECT_TRUE(latest->connected());
    EXPECT_EQ(leaderboard->apiRoom(), latest);

    guessing->joinChallenge("c1");
    // The join is still on its way when the controller goes. The room that arrives afterwards must
    // be left, or the connection would stay open with nobody using it.
    guessing->destroy();
    EXPECT_FALSE(join(GUESSING_ROOM)->connected());
    EXPECT_EQ(guessing->apiRoom(), nullptr);
}

// challengeSent() is false while the server is silent, turns true with its "challengeSent" reply
// and false again in onUpdatedChallenges. Sending alone and destroy do not change it.
TEST_F(Challenges, ADrawingCountsAsPublishedOnlyOnceTheServerConfirmedIt)
{
    record(*drawing, {DrawChallengeController::REQUEST_SENT, DrawChallengeController::CLOSED});
    // A guest's drawing goes to everyone, with no friends to pick.
    services->guest = true;
    const auto room = startDrawing();
    ASSERT_TRUE(drawing->drawingPopup());
    drawing->sendDrawing(*drawing);
    ASSERT_EQ(room->sent.size(), 1u);
    const auto& sent = room->sent[0];
    EXPECT_EQ(sent.type(), "sendChallenge");
    EXPECT_EQ(sent.getString(0), "");
    EXPECT_EQ(sent.getString(1), "");
    EXPECT_EQ(sent.getInt(2), 0);
    EXPECT_EQ(sent.getString(4), "Ann");
    // The encoded picture travels as value 3, between the number at 2 and the name given to
    // initialize at 4. Decoding it proves that a complete image was sent and not just some bytes.
    const auto picture = sent.getByteArray(3);
    ASSERT_GT(picture.size(), 2u);
    const auto decoded = runtime::Surface::decode(std::string(picture.begin(), picture.end()), {});
    EXPECT_EQ(decoded->width(), 706) << "the canvas's size, which the server asks for";
    EXPECT_EQ(decoded->height(), 492);
    EXPECT_FALSE(drawing->challengeSent()) << "nothing is confirmed yet";
    EXPECT_THAT(seen, IsEmpty());

    room->receive("challengeSent");
    EXPECT_TRUE(drawing->challengeSent());
    EXPECT_THAT(seen, ElementsAre("requestsent"));
    drawing->destroy();
    EXPECT_TRUE(drawing->challengeSent()) << "until the next lobby's list has published it";
    drawing->onUpdatedChallenges();
    EXPECT_FALSE(drawing->challengeSent());
}

TEST_F(Challenges, ToolChoicesAskForTheBalanceAndActOnTheLocalCanvasAlone)
{
    const auto room = startDrawing();
    // Recording starts after the drawing is up, so seen holds just the events that the choices
    // below cause.
    record(*drawing, {DrawChallengeController::UPDATE_USER_DATA_REQUIRED});
    const auto canvas = std::dynamic_pointer_cast<CanvasView>(drawing->canvasController()->view());
    ASSERT_TRUE(canvas);
    // The state before the first choice: brush 0 at size 8. The expected values below build on it.
    EXPECT_EQ(canvas->currentBrushId(), 0);
    EXPECT_EQ(canvas->currentBrush()->size(), 8);
    EXPECT_TRUE(canvas->enabled());
    // The rows build on each other, as one canvas goes through all of them. Stroke item 3 sets 48
    // and keeps brush 0; the pen switches to brush 2 and keeps 48; the eraser switches to -1 and
    // 32. The stroke and colour choices after it leave both as they are. Reordering the rows would
    // change the expected numbers.
    const struct {
        int tool;
        int item;
        int brush;
        double size;
    } choices[] = {
        {ToolType::STROKE_TOOL, 3, 0, 48},  {ToolType::PEN_TOOL, 2, 2, 48},    {ToolType::ERASER_TOOL, 0, -1, 32},
        {ToolType::STROKE_TOOL, 4, -1, 32}, {ToolType::COLOR_TOOL, 1, -1, 32},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(fmt::format("tool {} item {}", choice.tool, choice.item));
        drawing->selectedTool(*drawing, choice.tool, choice.item, {});
        EXPECT_EQ(canvas->currentBrushId(), choice.brush);
        EXPECT_EQ(canvas->currentBrush()->size(), choice.size);
    }
    // Five choices give five events, counting those that leave brush and size unchanged.
    EXPECT_EQ(seen.size(), std::size(choices)) << "each choice asks the lobby for the balance";
    // The list covers the room's whole life so far, so picking the word in startDrawing sent
    // nothing either.
    EXPECT_TRUE(room->sent.empty()) << "nothing of the drawing travels";
}

TEST_F(Challenges, MoreWordsRefillTheSlotsAndTellTheTicketCountOrOpenTheTicketOffer)
{
    drawing->initialize(serviceRoom, "Ann", {});
    drawing->show(std::make_shared<GameRoom>("0"));
    const auto room = join(DRAWING_ROOM);
    room->receive("wordsSet", std::string("cat"), std::string("dog"), std::string("owl"), std::string("x|x|x"), 0.0);
    record(*drawing, {DrawChallengeController::OUT_OF_TICKETS});
    std::vector<int> tickets;
    drawing->addListener(TicketsEvent::UPDATE_TICKETS, stage.get(),
                         [&](const TicketsEvent& event) { tickets.push_back(event.amount()); });
    // This reference is used through both attempts to buy, so the selector has to be refilled in
    // place; a rebuilt one would leave it dangling.
    auto& selector = *drawing->wordSelector()->uiContainer();
    press(selector, "moreWordsBig_btn");
    ASSERT_EQ(room->sent.size(), 1u);
    EXPECT_EQ(room->sent[0].type(), "buyWords");
    // The refusal raises an event and leaves the selector open, so the same button can be pressed
    // again.
    room->receive("noenoughtickets");
    EXPECT_THAT(seen, ElementsAre("outoftickets"));

    press(selector, "moreWordsBig_btn");
    // The reply brings three new words, then the ticket count that the listener receives, here 7.
    // The words fill the slots in order, so "bee" lands in slot2.
    room->receive("buyWords", std::string("ant"), std::string("bee"), std::string("cow"), 7, std::string("_|_|_"), 0.0);
    EXPECT_THAT(tickets, ElementsAre(7));
    EXPECT_EQ(textOf(selector, "slot2.ch_word"), "bee");
    press(selector, "slot3.check");
    press(selector, "continue_btn");
    EXPECT_FALSE(drawing->wordSelector());
    EXPECT_TRUE(drawing->canvasController()) << "a bought word is drawn like a dealt one";
}

TEST_F(Challenges, ClosingTheWordsOrTheDrawingUnsentIsReported)
{
    record(*drawing, {DrawChallengeController::REQUEST_SENT, DrawChallengeController::CLOSED});
    const auto room = startDrawing();
    press(*drawing->drawingPopup()->uiContainer(), "close_btn");
    EXPECT_FALSE(drawing->drawingPopup());
    EXPECT_THAT(seen, ElementsAre("closed"));
    EXPECT_TRUE(room->sent.empty());

    // The room outlives the closed drawing: new words on it bring the selector up again, so
    // closing can be tested from that side too.
    room->receive("wordsSet", std::string("cat"), std::string("dog"), std::string("owl"), std::string("_|_|_"), 0.0);
    press(*drawing->wordSelector()->uiContainer(), "close_btn");
    EXPECT_FALSE(drawing->wordSelector());
    EXPECT_THAT(seen, ElementsAre("closed", "closed"));
}

TEST_F(Challenges, DestroyTakesTheGuessScreensWaitingQuitAndWinPopupsAway)
{
    record(*guessing, {ChallengeGuessController::ON_WIN});
    guessing->joinChallenge("c1");
    // The popup comes with the request and not with the room, so there is something on screen
    // while the join is on its way.
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 1u) << "the waiting popup";
    auto room = join(GUESSING_ROOM);
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 1u) << "a completed join keeps it";
    guessing->destroy();
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 0u);

    guessing->joinChallenge("c1");
    room = join(GUESSING_ROOM);
    // The picture is empty here, and the guess view must come up all the same.
    room->receive("welcomeChallenge", runtime::Bytes{}, 60, 0, 20, 40, 15, 0, 0);
    ASSERT_TRUE(guessing->guessView());
    press(*guessing->guessView()->uiContainer(), "quitBtn");
    // The quit question is open when the round ends. Layer 7 must then hold one popup, so the
    // question has to go as the win comes up.
    room->receive("endChallenge", true, 10, 0.5, 1);
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 1u) << "the win, without the quit question";
    guessing->destroy();
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7) + popupsOn(PopupLayoutManager::POPUP_LAYER_2), 0u);
    // Runs the scheduler well past the teardown, so that a callback left waiting would be heard as
    // ON_WIN.
    runtime::Scheduler::instance().advance(5000);
    EXPECT_THAT(seen, IsEmpty()) << "the win's callback went with it";
}

// The way through is: quit question on layer 7, its report button, report form on layer 6,
// "playerReport" sent, the answer, and then the room is left. The guess view goes at the second of
// these steps, the connection not before the last.
TEST_F(Challenges, AReportClosesTheGuessScreenAtOnceAndItsRoomOnceAnsweredWithoutAWinOrALoss)
{
    record(*guessing, {ChallengeGuessController::ON_WIN, ChallengeGuessController::ON_LOSE});
    guessing->joinChallenge("c1");
    const auto room = join(GUESSING_ROOM);
    room->receive("welcomeChallenge", runtime::Bytes{}, 60, 0, 20, 40, 15, 0, 0);
    ASSERT_TRUE(guessing->guessView());
    press(*guessing->guessView()->uiContainer(), "quitBtn");
    ASSERT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 1u);
    pressOn(*popups(PopupLayoutManager::POPUP_LAYER_7).at(0), "reportPlayer_btn");
    EXPECT_FALSE(guessing->guessView());
    EXPECT_TRUE(room->connected()) << "the room stays for the report";

    ASSERT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_6), 1u);
    pressOn(*popups(PopupLayoutManager::POPUP_LAYER_6).at(0), "report_btn");
    ASSERT_FALSE(room->sent.empty());
    EXPECT_EQ(room->sent.back().type(), "playerReport");
    EXPECT_TRUE(room->connected());
    // The answer has the same type as the request. Leaving before it arrives could cut the report
    // off, hence the check just above that the room is still connected.
    room->receive("playerReport");
    EXPECT_FALSE(room->connected());
    EXPECT_THAT(seen, IsEmpty()) << "a report is neither a win nor a loss";
}

TEST_F(Challenges, TheDrawingFillsTheGuessScreensAreaThoughItSpringsOpenWhileDecoding)
{
    const auto log = std::make_shared<Messages>();
    services->getLogger().registerListener(log);
    services->getLogger().startup();
    guessing->joinChallenge("c1");
    const auto room = join(GUESSING_ROOM);
    // A drawing of the canvas's size, black in its lower right corner alone.
    runtime::Surface drawn(706, 492, 0xFFFFFFFF);
    // A square of 100 by 100 moved to 606, 392 ends exactly at 706, 492, the drawing's lower right
    // corner.
    drawn.draw(runtime::Surface(100, 100, 0xFF000000), runtime::Matrix{}.translated(606, 392));
    const auto jpeg = drawn.encodeJpeg();
    room->receive("welcomeChallenge", runtime::Bytes(jpeg.begin(), jpeg.end()), 60, 0, 20, 40, 15, 0, 0);
    // The log entry is there before any frame has run, while the bitmap is looked at three frames
    // later.
    EXPECT_THAT(log->texts, ElementsAre("show challenge guess interface"));
    frame(3);
    ASSERT_TRUE(guessing->guessView());
    const auto& shown = *guessing->guessView()->bitmapData();
    ASSERT_EQ(shown.width(), 720);
    ASSERT_EQ(shown.height(), 404);
    // Pixel 715 of 720 comes from about column 701 of the drawing's 706, and 400 of 404 from about
    // row 487 of 492, inside the black square. The mask drops the alpha byte.
    EXPECT_EQ(shown.pixel(715, 400) & 0xFFFFFF, 0u) << "the corner is stretched to the area's corner";
    // Maps back to about 392, 244, which is white. The black therefore sits in the corner and has
    // not spread.
    EXPECT_EQ(shown.pixel(400, 200) & 0xFFFFFF, 0xFFFFFFu);
    // At 404 rows the density has to be at least 492 / 404, about 1.22, for each row of the
    // drawing to keep one of its own.
    EXPECT_GE(shown.density() * shown.height(), 492) << "no row of the drawing is lost to the area's smaller size";
}

// "endChallenge" arrives without a "welcomeChallenge", so no guess view exists yet and the waiting
// popup is all there is to clear.
TEST_F(Challenges, AnEndBeforeTheGreetingTakesTheWaitingPopupAway)
{
    guessing->joinChallenge("c1");
    const auto room = join(GUESSING_ROOM);
    room->receive("endChallenge", false, 0, 0.0, 0);
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 0u);
}

TEST_F(Challenges, TheListSkipsUnknownStatusesAndReportedRowsAndPutsRewardsFirst)
{
    const auto row = [](std::string_view id, int status, bool reported = false) {
        return fmt::format(R"({{"challengeID": "{}", "creatorName": "Bo", "word": "owl", "invitesCount": 1,
            "challengeStatusTypeValue": {}, "notify": false, "reported": {}, "createdByMe": false, "timeLeft": 9}})",
                           id, status, reported);
    };
    // Seven rows go in and two come out: "b" with status 9 and "d" with -1 are unknown, "e" is
    // reported, and "a" and "c" are each listed twice but shown once.
    const auto list =
        parseChallengeList(fmt::format(R"({{"challenges": [{}, {}, {}, {}, {}, {}, {}]}})", row("a", 4), row("b", 9),
                                       row("c", 2), row("d", -1), row("a", 6), row("e", 1, true), row("c", 3)));
    std::vector<std::string> shown;
    ASSERT_TRUE(list);
    for (const auto& entry : *list)
        shown.push_back(entry.challengeID() + " " + entry.description());
    EXPECT_THAT(shown,
                ElementsAre("a Bo's challenge on \u201cowl\" has ended", "c Bo challenged you to guess a drawing!"));
    EXPECT_THAT(*parseChallengeList(R"({"challenges": []})"), IsEmpty());
    // A reply without the "challenges" entry counts as an empty list, just like one whose entry is
    // empty.
    EXPECT_THAT(*parseChallengeList("{}"), IsEmpty());
}

// The name comes from another player and ends up in a path. Letters, digits, "_" and "-" pass; an
// empty name or one with a dot, slash, question mark or percent sign is replaced as a whole by the
// male picture, not escaped.
TEST_F(Challenges, AvatarsOfOtherPlayersAreOnlyEverPlainFileNames)
{
    const std::pair<std::string, std::string> cases[] = {
        {"female", "/avatar/female.jpg"},     {"av_3", "/avatar/av_3.jpg"}, {"", "/avatar/male.jpg"},
        {"../../secret", "/avatar/male.jpg"}, {"a/b", "/avatar/male.jpg"},  {"male?x=1", "/avatar/male.jpg"},
        {"kid-2", "/avatar/kid-2.jpg"},       {"f%2e", "/avatar/male.jpg"},
    };
    for (const auto& [gender, path] : cases)
        EXPECT_EQ(ChallengeLeaderboardController::avatarPath(gender), path) << gender;
}

TEST_F(Challenges, SocialIdsAreEncodedAndInvitationsCarryTheServersIds)
{
    EXPECT_EQ(ChallengeLeaderboardController::profileAddress("1001"), "/1001");
    // The slash, question mark and equals sign are percent-encoded and the dots stay, so the id
    // remains one path segment and cannot begin a query.
    EXPECT_EQ(ChallengeLeaderboardController::profileAddress("../me?x=1"), "/..%2Fme%3Fx%3D1");

    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    leaderboard->showScoresChallenge("c1");
    const auto room = join(CHALLENGE_ROOM);
    room->receive("getChallengeData", challengeData("c1", true, false, ""), runtime::Bytes{}, 0.5);
    FriendSelectorController selector;
    // Each id in the list gets the prefix "fb" and the results are joined with a comma, which
    // makes "fb11,fb12".
    leaderboard->sentRequestToUser(selector, runtime::Record{{"request", "r1"}, {"to", runtime::List{"11", "12"}}},
                                   "GUESS");
    // This record has no "request" entry, and nothing is sent for it: the count below stays at 1.
    leaderboard->sentRequestToUser(selector, runtime::Record{{"to", "13"}}, "GUESS");
    ASSERT_EQ(room->sent.size(), 1u);
    EXPECT_EQ(room->sent[0].type(), "inviteToChallenge");
    EXPECT_EQ(room->sent[0].getString(0), "c1");
    EXPECT_EQ(room->sent[0].getString(1), "fb11,fb12");
    // Once the server confirms the invitation, the controller asks for the challenge again, so the
    // board can show it.
    room->receive("inviteToChallenge");
    ASSERT_EQ(room->sent.size(), 2u);
    EXPECT_EQ(room->sent[1].type(), "getChallengeData");
}

TEST_F(Challenges, ARewardClosedMidFlightStillLandsAndIsReportedOnce)
{
    record(*leaderboard, {ChallengeLeaderboardController::REQUEST_UPDATE});
    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    leaderboard->collectRewardChallenge("c1");
    const auto room = join(CHALLENGE_ROOM);
    // The challenge is not the player's own and its reward is collected. The player's row says 5
    // coins while the challenge itself says 30; the board must show the 30.
    room->receive(
        "getChallengeData",
        challengeData("c1", false, true,
                      R"({"playerID": "me", "position": 0, "timeGuess": 52, "coinsReward": 5, "playerName": "Ann",
                             "playerGender": "female"})"),
        runtime::Bytes{}, 0.5);
    ASSERT_TRUE(leaderboard->leaderboard());
    EXPECT_EQ(leaderboard->leaderboard()->playersData().at(0).coinsReward(), 30) << "the player's own reward";
    // The reply carries 0.5, but it is taken only for a challenge the player created; until then
    // the value is -1. The next test creates that case and reads 0.5.
    EXPECT_EQ(leaderboard->xpProgress(), -1) << "not the player's own challenge";
    // Five frames are enough for the flight to be under way and too few for it to land.
    frame(5);
    press(*leaderboard->leaderboard()->uiContainer(), "close_btn");
    EXPECT_FALSE(leaderboard->leaderboard());
    EXPECT_THAT(seen, IsEmpty());
    // The flight goes on without its board. The event must still come when it lands, or the lobby
    // would not learn of the new balance.
    frame(30);
    EXPECT_THAT(seen, ElementsAre("updaterequest"));
    EXPECT_EQ(leaderboard->coinsReward(), 30);
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 0u) << "no congratulation after the board was closed";
}

TEST_F(Challenges, ACollectedRewardIsReportedAfterItsFlightAndThenANewChallengeOffered)
{
    record(*leaderboard,
           {ChallengeLeaderboardController::REQUEST_UPDATE, ChallengeLeaderboardController::CREATE_CHALLENGE});
    leaderboard->initialize(serviceRoom, "Ann", "me", {});
    leaderboard->collectRewardChallenge("c1");
    // Here the challenge is the player's own and has no guessers, so the xp progress counts and
    // the board is empty.
    join(CHALLENGE_ROOM)->receive("getChallengeData", challengeData("c1", true, true, ""), runtime::Bytes{}, 0.5);
    EXPECT_THAT(seen, IsEmpty()) << "never before the flight";
    // Thirty frames outlast the flight, so the single event seen afterwards marks the landing.
    frame(30);
    EXPECT_THAT(seen, ElementsAre("updaterequest"));
    EXPECT_EQ(leaderboard->xpProgress(), 0.5);
    press(*leaderboard->leaderboard()->uiContainer(), "close_btn");
    ASSERT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 1u);
    // Held by a shared pointer, because pressing its button takes the popup off the layer while
    // the test still uses it.
    const auto offer = popups(PopupLayoutManager::POPUP_LAYER_7).at(0);
    EXPECT_EQ(offer->symbol(), "congratsPopup");
    pressOn(*offer, "newChallenge_btn");
    EXPECT_THAT(seen, ElementsAre("updaterequest", "createchallenge"));
    EXPECT_EQ(popupsOn(PopupLayoutManager::POPUP_LAYER_7), 0u);
}

TEST_F(Challenges, ThePublishedToastDimsTheScreenAndItsCoinFliesFromTheNoticeAndLandsAfterTwentyNineFrames)
{
    // The first frame only sets the clock of the frame loop.
    frame();
    const auto advices = std::make_shared<ChallengeAdvicesController>();
    record(*advices, {ChallengeAdvicesController::UPDATE_USER_DATA_REQUIRED});
    advices->challengePublished();
    const auto toast = advices->toast();
    ASSERT_TRUE(toast);
    ASSERT_TRUE(toast->overlay());
    EXPECT_TRUE(toast->overlay()->content()->takesInput()) << "its overlay holds the screen while it is shown";
    auto& popup = *toast->uiContainer();
    const auto notice = popup.child<vantorix::UIComponent>("challengePublished");
    const auto coin = toast->coin();
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->visible());
    // The coin is placed in screen coordinates, so the popup's global position is added to the
    // notice's place inside it.
    EXPECT_EQ(coin->x(), popup.globalPosition().x + notice->x());
    EXPECT_EQ(coin->y(), popup.globalPosition().y + notice->y());

    // Frames 1 to 28 must stay silent and the 29th brings the event, which fixes the length of the
    // flight exactly.
    frame(28);
    EXPECT_THAT(seen, IsEmpty());
    frame();
    EXPECT_THAT(seen, ElementsAre("updateuserdatarequired"));
    EXPECT_FALSE(coin->visible());
    EXPECT_TRUE(toast->isOnLayer()) << "the toast keeps its 3 seconds";
    // The coin is timed by frames and the toast by the scheduler, so the toast is still up after
    // the landing and goes only when this time has passed.
    runtime::Scheduler::instance().advance(ChallengeAdvicesController::SHOWN_FOR);
    EXPECT_FALSE(toast->isOnLayer());
    EXPECT_FALSE(advices->toast());

    advices->noAvailablePublicChallenge();
    EXPECT_FALSE(advices->toast()->coin()->visible()) << "no coin for the other notice";
    // Forty frames are more than the 29 of a flight, so a hidden coin that flew anyway would add a
    // second event.
    frame(40);
    EXPECT_THAT(seen, ElementsAre("updateuserdatarequired"));
}

} // namespace
} // namespace game::testing
