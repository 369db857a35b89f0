/*
 * Checks the lobby's challenge list from its text form up to the buttons a player presses. The
 * first test works on the parser and on single entries alone; the others drive a live controller
 * through its fixture. There a test answers the waiting join with a loopback room, feeds server
 * messages in through that room, and reads the results from the recorded events, the screen and
 * the messages sent. Time moves only when a test runs frames or advances the scheduler, so retries
 * and animations are stepped by hand.
 */
#include "game/layout/Popup.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/challenge/list/ChallengeViewCellImpl.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/mode/ModeSelectorView.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

/// A "getChallenges" text of these records.
std::string challenges(const std::vector<std::string>& records)
{
    // Records are joined as they come, with a comma before each but the first and no escaping. An
    // empty vector gives a valid empty list.
    std::string text = "{\"challenges\": [";
    for (std::size_t at = 0; at < records.size(); ++at)
        text += (at ? "," : "") + records[at];
    return text + "]}";
}

std::string challenge(const std::string& id, int status, const std::string& more = "")
{
    // `more` is appended straight after the status number, so it has to begin with its own comma:
    // status 0 with `, "timeLeft": 90` ends in `0, "timeLeft": 90}`.
    return "{\"challengeID\": \"" + id + "\", \"creatorName\": \"Bea\", \"word\": \"cactus\", " +
           "\"challengeStatusTypeValue\": " + std::to_string(status) + more + "}";
}

std::vector<std::string> idsOf(const std::vector<ChallengeDataEntry>& list)
{
    std::vector<std::string> ids;
    ids.reserve(list.size());
    for (const auto& entry : list)
        ids.push_back(entry.challengeID());
    return ids;
}

struct ModeSelector : LobbyScreen {
    ModeSelector()
    {
        // Recording starts before initialize(), so events raised while starting up would be caught
        // too. A test that needs further events calls record() again.
        record(*selector, {ModeSelectorController::ONLINE_SELECTED, ModeSelectorController::ADDED_TO_CHALLENGE,
                           ModeSelectorController::UPDATED_CHALLENGES});
        // From here on a join request is waiting, even before show(); joinChallenges() depends on
        // that.
        selector->initialize();
    }
    // Some tests destroy the selector themselves, so destroy() has to bear a second call.
    ~ModeSelector() override { selector->destroy(); }

    // Plays the server's side: takes the waiting join out of the queue and accepts it. The room
    // returned is the one the controller now uses, so receive() on it delivers a message and
    // `sent` holds what the controller wrote.
    std::shared_ptr<support::LoopbackRoom> joinChallenges()
    {
        auto join = services->rooms->takeJoin("ChallengesRoomV010300");
        auto room = std::make_shared<support::LoopbackRoom>("challenges", "ChallengesRoomV010300");
        join.onOk(room);
        return room;
    }
    // Clicks the middle of the component through the screen's own input instead of calling a
    // handler, so the component has to be on screen where its rectangle says.
    void press(std::string_view path)
    {
        const auto rectangle = selector->view()->uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }

    std::shared_ptr<ModeSelectorController> selector = std::make_shared<ModeSelectorController>();
};

TEST(ChallengeList, ReadsTheRecordsLeavesOutWhatCannotBeShownAndPutsRewardsFirst)
{
    // Reported and unknown statuses are left out; a challenge listed twice is kept once, its ended guess in the
    // first one's place; then rewards, guesses and the rest.
    const auto list = parseChallengeList(challenges({
        challenge("p", 0, ", \"timeLeft\": 90"),
        challenge("r", 2, ", \"reported\": true"),
        challenge("x", 9),
        challenge("g", 3),
        challenge("i", 2),
        challenge("g", 6),
        challenge("i", 4),
        challenge("d", 5, ", \"createdByMe\": true"),
    }));
    ASSERT_TRUE(list);
    // g and d are both rewards and keep the order of the text, i is the guess, and p is the rest.
    // r is gone for being reported and x for its status 9.
    EXPECT_THAT(idsOf(*list), ElementsAre("g", "d", "i", "p"));
    // The word stands between a curly opening quote and a plain closing one, and the comparison is
    // exact.
    EXPECT_EQ((*list)[0].description(), "Bea's challenge on \u201Ccactus\" has ended");
    EXPECT_EQ((*list)[1].description(), "Your challenge on \u201Ccactus\" has ended");
    EXPECT_EQ((*list)[2].description(), "Bea challenged you to guess a drawing!");
    EXPECT_EQ((*list)[3].description(), "You challenged players to guess \u201Ccactus\"");
    EXPECT_EQ((*list)[3].timeLeft(), 90);

    // Unreadable text gives no list at all, while a readable object without challenges gives an
    // empty one. The controller needs the difference to keep its old list in the first case.
    EXPECT_FALSE(parseChallengeList("{\"challenges\": ["));
    EXPECT_THAT(*parseChallengeList("{}"), ::testing::IsEmpty());

    // The text follows the status, with the word and the name held when it was set.
    ChallengeDataEntry entry;
    EXPECT_EQ(entry.challengeActionType(), nullptr);
    entry.setCreatorName("Bea");
    entry.setChallengeStatusType(&ChallengeStatusType::PARTICIPE);
    entry.setCreatorName("Cy");
    EXPECT_EQ(entry.description(), "You participe in Bea's challenge");
    EXPECT_EQ(entry.challengeActionType(), &ChallengeActionType::GUESS_CHALLENGE);
    entry.setChallengeStatusType(&ChallengeStatusType::GUESSED);
    EXPECT_EQ(entry.description(), "You participated in Cy's challenge");
    EXPECT_EQ(entry.challengeActionType(), &ChallengeActionType::VIEW);
}

TEST_F(ModeSelector, ListsTheChallengesWithOneButtonARowAndRemindsOfTheOnesToCollect)
{
    record(*selector, {ModeSelectorController::COLLECT_REWARD_CHALLENGE_FROM_NOTIFICATION,
                       ModeSelectorController::GUESS_CHALLENGE});
    selector->show();
    const auto room = joinChallenges();
    // A reminder is put in beforehand so that the count of one below proves the old ones were
    // dropped and not merely that one was added.
    services->notifications->scheduled.push_back({});
    // Has to be set before the list arrives, because handling the list is what raises the collect
    // event for this id.
    services->notifications->opened = "d";
    room->receive("getChallenges", challenges({challenge("p", 0, ", \"timeLeft\": 90"), challenge("i", 2),
                                               challenge("d", 5, ", \"createdByMe\": true, \"notify\": true")}));
    EXPECT_THAT(seen, ElementsAre("collectrewardchallengefromnotification", "updatedchallenges"));
    EXPECT_EQ(selector->challengeIDFromNotification(), "d");
    ASSERT_EQ(services->notifications->scheduled.size(), 1u) << "the earlier reminders are cancelled";
    const auto& reminder = services->notifications->scheduled[0];
    EXPECT_EQ(reminder.id, "p");
    EXPECT_EQ(reminder.body, "A challenge is ready to be collected in Plumaroo!");
    // timeLeft is in seconds and the fire date in milliseconds, so 90 becomes 90'000. The clock
    // has not moved since the list was received, which makes the exact comparison possible. p is
    // the only record with a timeLeft.
    EXPECT_EQ(reminder.fireDate, runtime::Scheduler::instance().wallTime() + 90'000);

    frame();
    auto& screen = *selector->view()->uiContainer();
    const auto list = screen.child<vantorix::UIList>("mssgMenu.challengesList");
    EXPECT_FALSE(screen.child<vantorix::UIComponent>("mssgMenu.noChallenges_label")->visible());
    const auto first = std::dynamic_pointer_cast<ChallengeViewCellImpl>(list->getCellAtIndex(0));
    const auto second = std::dynamic_pointer_cast<ChallengeViewCellImpl>(list->getCellAtIndex(1));
    ASSERT_TRUE(first && second);
    // d came last in the text but is a reward, so it takes the first row.
    EXPECT_EQ(first->challengeID(), "d");
    EXPECT_TRUE(first->child<vantorix::UIComponent>("collect_btn")->visible());
    EXPECT_FALSE(first->child<vantorix::UIComponent>("view_btn")->visible());
    EXPECT_TRUE(first->child<vantorix::UIComponent>("warnAnim")->visible());
    EXPECT_EQ(first->child<vantorix::UIMovie>("slotInstances")->currentFrame(), ChallengeViewCellImpl::OWN_FRAME);
    EXPECT_TRUE(second->child<vantorix::UIComponent>("guess_btn")->visible());
    EXPECT_FALSE(second->child<vantorix::UIComponent>("warnAnim")->visible());

    seen.clear();
    const auto guess = second->child<vantorix::UIComponent>("guess_btn")->globalRectangle();
    // Aims 20 units inside the right edge, not at the middle, so the button has to react across
    // its width.
    click({guess.x + guess.width - 20, guess.y + guess.height / 2});
    EXPECT_THAT(seen, ElementsAre("guesschallenge"));
    EXPECT_EQ(selector->challengeID(), "i");

    // A list that cannot be read leaves the one shown; the opened reminder is used once.
    room->receive("getChallenges", "not a list");
    EXPECT_EQ(selector->challengesData().size(), 3u);
    // d is listed again while `opened` was set to it earlier, yet no second collect event follows.
    // `seen` was cleared before the click, so the count covers only what came after.
    room->receive("getChallenges", challenges({challenge("d", 5)}));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "collectrewardchallengefromnotification"), 0);

    // Away to the online menu and back: the list parsed last is there at once.
    selector->hide();
    // This empty list arrives while the selector is hidden and does not replace the one held: the
    // size after show() is still 1, from the list with d alone.
    room->receive("getChallenges", challenges({}));
    selector->show();
    EXPECT_EQ(selector->view()->challengesData().size(), 1u);
}

TEST_F(ModeSelector, JoinsItsRoomAndPausesBetweenRefusedAttempts)
{
    ASSERT_EQ(services->rooms->joins.size(), 1u);
    const auto& request = *services->rooms->joins[0].request;
    EXPECT_EQ(request.data()["gameRoomId"].toText(), "0");
    EXPECT_EQ(request.joinData()["platform"].toText(), "FB");
    EXPECT_EQ(request.joinData()["version"].toText(), "1.3.0");

    services->rooms->takeJoin("ChallengesRoomV010300").onErr("refused");
    // A refusal does not lead to a new request at once; the next one appears only after
    // RETRY_PAUSE.
    EXPECT_TRUE(services->rooms->joins.empty());
    runtime::Scheduler::instance().advance(ModeSelectorController::RETRY_PAUSE);
    ASSERT_EQ(services->rooms->joins.size(), 1u);

    // The attempt every 20 seconds takes over from the one still waiting; the old one's answer is left.
    auto stale = services->rooms->takeJoin("ChallengesRoomV010300");
    runtime::Scheduler::instance().advance(ModeSelectorController::RECONNECT_WAIT);
    ASSERT_EQ(services->rooms->joins.size(), 1u);
    stale.onErr("refused");
    runtime::Scheduler::instance().advance(ModeSelectorController::RETRY_PAUSE);
    // Had the late refusal started a retry of its own, a second request would be waiting here.
    EXPECT_EQ(services->rooms->joins.size(), 1u);

    // Refused first, so that a retry is pending when the selector is destroyed. The 60 seconds
    // then cover that pause and three of the 20-second attempts, and none may ask for a room.
    services->rooms->takeJoin("ChallengesRoomV010300").onErr("refused");
    selector->destroy();
    runtime::Scheduler::instance().advance(60'000);
    EXPECT_TRUE(services->rooms->joins.empty());
}

TEST_F(ModeSelector, ShowsTheHomeScreenAndPassesThePlayersChoiceOn)
{
    selector->show();
    EXPECT_EQ(
        selector->view()->uiContainer()->child<vantorix::UILabel>("getChallenge_btn.challengePrize_label")->text(),
        "25");
    press("playOnline_btn");
    EXPECT_THAT(seen, ElementsAre("onlineselected"));

    // Nothing travels while the room is not joined.
    press("getChallenge_btn");
    selector->updateChallenges();
    const auto room = joinChallenges();
    // The press and the update made before joining are dropped, not queued, and joining by itself
    // sends nothing.
    EXPECT_TRUE(room->sent.empty());

    press("getChallenge_btn");
    ASSERT_EQ(room->sent.size(), 1u);
    EXPECT_EQ(room->sent[0].type(), "addToChallenge");
    const auto popupLayer = layers->layer(PopupLayoutManager::POPUP_LAYER_3);
    EXPECT_FALSE(popupLayer->children().empty()) << "the waiting popup";
    // The server's answer is the bare id. It closes the waiting popup, is kept as
    // addedToChallengeID and raises the added event.
    room->receive("addToChallenge", "c7");
    EXPECT_TRUE(popupLayer->children().empty());
    EXPECT_EQ(selector->addedToChallengeID(), "c7");
    room->receive("getChallenges", "{\"challenges\": []}");
    EXPECT_THAT(seen, ElementsAre("onlineselected", "addedtochallenge", "updatedchallenges"));

    // This request is left unanswered, so the popup is still up when destroy() runs and has to be
    // removed by it.
    press("getChallenge_btn");
    EXPECT_FALSE(popupLayer->children().empty());
    selector->destroy();
    EXPECT_TRUE(popupLayer->children().empty()) << "no waiting popup outlives the lobby";
    EXPECT_FALSE(room->connected());
}

TEST_F(ModeSelector, HighlightsTheThreeButtonsOneAfterTheOther)
{
    selector->show();
    auto& screen = *selector->view()->uiContainer();
    const auto first = screen.child<vantorix::UIMovie>("btnAnim_1");
    EXPECT_FALSE(first->visible());
    selector->startButtosAnim();
    EXPECT_TRUE(first->visible());
    frame(5);
    EXPECT_GT(first->currentFrame(), 1);
    frame(40);
    // By now 45 frames have run since the start: the first highlight is over and the third is not
    // showing. The counts depend on the length of the clips, so a change to those needs new
    // numbers here.
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(screen.child<vantorix::UIMovie>("btnAnim_3")->visible());
}

} // namespace
} // namespace game::testing
