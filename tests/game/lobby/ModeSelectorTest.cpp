#include "game/layout/Popup.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/mode/ModeSelectorView.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

struct ModeSelector : LobbyScreen {
    ModeSelector()
    {
        record(*selector, {ModeSelectorController::ONLINE_SELECTED, ModeSelectorController::ADDED_TO_CHALLENGE,
                           ModeSelectorController::UPDATED_CHALLENGES, ModeSelectorController::GET_SCORES_CHALLENGE});
        selector->initialize(art);
    }
    ~ModeSelector() override { selector->destroy(); }

    std::shared_ptr<support::LoopbackRoom> joinChallenges()
    {
        auto join = services->rooms->takeJoin("ChallengesRoomV010300");
        auto room = std::make_shared<support::LoopbackRoom>("challenges", "ChallengesRoomV010300");
        join.onOk(room);
        return room;
    }
    void press(std::string_view path)
    {
        const auto rectangle = selector->view()->uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }

    std::shared_ptr<ModeSelectorController> selector = std::make_shared<ModeSelectorController>();
};

TEST_F(ModeSelector, JoinsItsRoomAndPausesBetweenRefusedAttempts)
{
    ASSERT_EQ(services->rooms->joins.size(), 1u);
    const auto& request = *services->rooms->joins[0].request;
    EXPECT_EQ(request.data()["gameRoomId"].toText(), "0");
    EXPECT_EQ(request.joinData()["platform"].toText(), "FB");
    EXPECT_EQ(request.joinData()["version"].toText(), "1.3.0");

    services->rooms->takeJoin("ChallengesRoomV010300").onErr("refused");
    EXPECT_TRUE(services->rooms->joins.empty());
    runtime::Scheduler::instance().advance(ModeSelectorController::RETRY_PAUSE);
    ASSERT_EQ(services->rooms->joins.size(), 1u);

    // The attempt every 20 seconds takes over from the one still waiting; the old one's answer is left.
    auto stale = services->rooms->takeJoin("ChallengesRoomV010300");
    runtime::Scheduler::instance().advance(ModeSelectorController::RECONNECT_WAIT);
    ASSERT_EQ(services->rooms->joins.size(), 1u);
    stale.onErr("refused");
    runtime::Scheduler::instance().advance(ModeSelectorController::RETRY_PAUSE);
    EXPECT_EQ(services->rooms->joins.size(), 1u);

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
    EXPECT_TRUE(room->sent.empty());

    press("getChallenge_btn");
    ASSERT_EQ(room->sent.size(), 1u);
    EXPECT_EQ(room->sent[0].type(), "addToChallenge");
    const auto popupLayer = layers->layer(PopupLayoutManager::POPUP_LAYER_3);
    EXPECT_FALSE(popupLayer->children().empty()) << "the waiting popup";
    room->receive("addToChallenge", "c7");
    EXPECT_TRUE(popupLayer->children().empty());
    EXPECT_EQ(selector->addedToChallengeID(), "c7");
    room->receive("getChallenges", "{\"challenges\": []}");
    EXPECT_THAT(seen, ElementsAre("onlineselected", "addedtochallenge", "updatedchallenges"));

    press("getChallenge_btn");
    EXPECT_FALSE(popupLayer->children().empty());
    selector->destroy();
    EXPECT_TRUE(popupLayer->children().empty()) << "no waiting popup outlives the lobby";
    EXPECT_FALSE(room->connected());
}

TEST_F(ModeSelector, AClickOnARowsButtonReachesTheRowAndTheEmptyListTextGoes)
{
    selector->show();
    const auto room = joinChallenges();
    auto& screen = *selector->view()->uiContainer();
    EXPECT_TRUE(screen.child<vantorix::UIComponent>("mssgMenu.noChallenges_label")->visible());
    room->receive("getChallenges", R"({"challenges": [{"challengeID": "c1", "creatorName": "Ann", "word": "cup",
        "invitesCount": 0, "challengeStatusTypeValue": 1, "notify": false, "reported": false, "createdByMe": true,
        "timeLeft": 60}]})");
    EXPECT_FALSE(screen.child<vantorix::UIComponent>("mssgMenu.noChallenges_label")->visible());
    seen.clear();
    // The row's button, on top of everything drawn round the list.
    const auto rows = screen.child<vantorix::UIComponent>("mssgMenu.challengesList")->content();
    ASSERT_EQ(rows->childCount(), 1);
    const auto button = rows->children()[0]->asContainer()->childNamed("view_btn");
    const auto at = button->localToGlobal({button->width() / 2, button->height() / 2});
    click(at);
    EXPECT_THAT(seen, ElementsAre("scorechallenge"));
    EXPECT_EQ(selector->challengeID(), "c1");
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
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(screen.child<vantorix::UIMovie>("btnAnim_3")->visible());
}

} // namespace
} // namespace game::testing
