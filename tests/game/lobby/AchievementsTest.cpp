/*
 * Feeds server replies into a service room and checks what the achievement manager, the goal
 * details controller and the won-reward controller then show, send and remember. Requests are read
 * back from serviceRoom->sent, replies come in through serviceRoom->receive, and clicks land on
 * the places where the popups' buttons stand on screen. Replies are flat lists of values, so two
 * builder functions lay rows out in a fixed order of fields. The fixture starts the manager and
 * the details controller; the won controller is started by its own test, because starting it
 * already sends a request.
 */
#include "game/lobby/LobbyScreen.h"
#include "game/menus/achievements/AchievementImpl.h"
#include "game/menus/achievements/AchievementManagerImpl.h"
#include "game/menus/achievements/details/AchievementController.h"
#include "game/menus/achievements/details/AchievementView.h"
#include "game/menus/achievements/details/GoalView.h"
#include "game/menus/achievements/won/AchievementWonView.h"
#include "game/menus/achievements/won/AchievementsWonController.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

/// One row of a "getGoals" reply.
struct Row {
    // Opens each group of ten values. getGoalById finds a goal by it, and "buyGoal" sends it as
    // its first value.
    std::string id;
    std::string key;
    bool accomplished = false;
    // Shown before total in a row's counter: 3 and 10 read "3/10".
    int current = 0;
    int total = 0;
    // Read back as targetValue(), apart from total: a row with total 1 and target 2 keeps both
    // numbers.
    int target = 0;
    int price = 0;
    // Makes the parser build a nested Achievement instead of a plain goal. It is independent of
    // prerequisite, so an achievement can stand among the goals too.
    bool sub = false;
    // Picks the list: true sends the row to prerequisites(), false to goals().
    bool prerequisite = false;
};

// Flattens each row to ten values: id, key, accomplished, current, total, target, price, a fixed
// "0", sub, prerequisite. The order is the whole contract, as no value carries a name. The tail is
// appended as it stands, so a caller can end the reply in the middle of a group.
support::ValuesMessage goals(const std::vector<Row>& rows, vantorix::MessageValues tail = {})
{
    vantorix::MessageValues values;
    for (const auto& row : rows)
        for (vantorix::MessageValue value :
             {vantorix::MessageValue(row.id), vantorix::MessageValue(row.key), vantorix::MessageValue(row.accomplished),
              vantorix::MessageValue(row.current), vantorix::MessageValue(row.total),
              vantorix::MessageValue(row.target), vantorix::MessageValue(row.price), vantorix::MessageValue("0"),
              vantorix::MessageValue(row.sub), vantorix::MessageValue(row.prerequisite)})
            values.push_back(std::move(value));
    for (auto& value : tail)
        values.push_back(std::move(value));
    return support::ValuesMessage("getGoals", std::move(values));
}

struct Achievements : LobbyScreen {
    Achievements()
    {
        // Both get the same serviceRoom, so one received "getGoals" reply can fill a record made
        // by the manager and bring up the popup that details opened for it.
        manager->init(serviceRoom);
        details->initialize(serviceRoom, art);
    }
    ~Achievements() override
    {
        // Runs before the LobbyScreen part is torn down, so the controllers let go while the
        // base's members still exist. won is destroyed here even in tests that never initialized
        // it, so its destroy has to cope with that.
        details->destroy();
        won->destroy();
        manager->destroy();
    }

    std::shared_ptr<vantorix::Achievement> achievement(std::string id = "getStarted")
    {
        // The id is passed twice, as first and third argument. The details test later expects
        // picture frame 2, the same number as the fifth argument, and the rewards as "1,500" and
        // "25%".
        return manager->createAchievement(id, "0", id, false, 2,
                                          runtime::Record{{"goldReward", "1500"}, {"xpReward", "25%"}});
    }
    // Clicks the middle of the component through the stage instead of calling a handler, so a
    // disabled button is tested as a player meets it: the click arrives and nothing may follow.
    void press(View& view, std::string_view path)
    {
        const auto rectangle = view.uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    std::string text(View& view, std::string_view path) { return textOf(*view.uiContainer(), path); }
    // Gives the first value of each sent message of this type, in sending order. A message without
    // values still adds an empty text, so the size of the result is the number of requests.
    std::vector<std::string> sent(std::string_view type) const
    {
        std::vector<std::string> values;
        for (const auto& message : serviceRoom->sent)
            if (message.type() == type)
                values.push_back(message.length() > 0 ? message.getString(0) : std::string());
        return values;
    }

    std::shared_ptr<AchievementManagerImpl> manager = std::make_shared<AchievementManagerImpl>();
    std::shared_ptr<AchievementController> details = std::make_shared<AchievementController>();
    std::shared_ptr<AchievementsWonController> won = std::make_shared<AchievementsWonController>();
};

// A reply does not say which load it answers, so the manager has to count: with two loads out, the
// first reply is dropped and the second goes to the later callback.
TEST_F(Achievements, OnlyTheLastOfOverlappingLoadsIsAnsweredAndAHalfGroupIsNotRead)
{
    std::vector<std::string> answered;
    manager->loadAchievementsByType("0", [&](const auto&) { answered.emplace_back("room 0"); });
    manager->loadAchievementsByType("1", [&](const auto& list) {
        answered.emplace_back("room 1");
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->id(), "inklingSkill");
        EXPECT_EQ(list[0]->type(), "1");
        EXPECT_EQ(list[0]->orderId(), 6);
        EXPECT_EQ(list[0]->rewards()["goldReward"].toText(), "300");
        EXPECT_EQ(list[0]->rewards()["xpReward"].toText(), "99%");
    });
    // The second load is not held back by the first, so two replies are on their way.
    EXPECT_THAT(sent("getAchievements"), ElementsAre("0", "1"));
    // Seven values make one group: two names, the accomplished flag, the type, the gold, the xp as
    // a fraction and the order.
    serviceRoom->receive("getAchievements", "learningRopes", "learningRopes", true, "0", 100, 0.25, 1);
    EXPECT_THAT(answered, ::testing::IsEmpty()) << "room 0's list must not show under room 1";
    // Nine values hold one whole group of seven; the two left over must not become a second entry.
    // The fraction 0.999 is cut to "99%" and not rounded up to 100.
    serviceRoom->receive("getAchievements", "inklingSkill", "inklingSkill", false, "1", 300, 0.999, 6, "cut", "off");
    EXPECT_THAT(answered, ElementsAre("room 1"));

    // After a teardown the count starts again: the next reply answers the next load.
    manager->loadAchievementsByType("2", [&](const auto&) { answered.emplace_back("room 2"); });
    // The load for room 2 is still open here. Its callback goes with the teardown; a count carried
    // over would make the next reply pass for room 2's and leave room 3 waiting.
    manager->destroy();
    manager->init(serviceRoom);
    manager->loadAchievementsByType("3", [&](const auto& list) {
        answered.emplace_back("room 3");
        EXPECT_TRUE(list.empty());
    });
    // A reply without values is still an answer: the callback runs with an empty list.
    serviceRoom->receive("getAchievements");
    EXPECT_THAT(answered, ElementsAre("room 1", "room 3"));
}

// Two flags route each row independently. The four rows below give two goals and two
// prerequisites, and of the prerequisites the first is an Achievement and the second is not.
TEST_F(Achievements, GoalRowsGoWhereTheirFlagsSayAndEachLoadReplacesThem)
{
    const auto record = achievement();
    int loads = 0;
    record->load([&](const auto& loaded) {
        ++loads;
        EXPECT_EQ(loaded.get(), record.get());
    });
    EXPECT_THAT(sent("getGoals"), ElementsAre("getStarted"));
    const std::vector<Row> rows{
        {.id = "getStarted.reachLevel", .key = "reachLevel", .current = 1, .total = 1, .target = 2, .price = 400},
        {.id = "getStarted.winMatch", .key = "winMatch", .accomplished = true, .price = 500},
        {.id = "learningRopes", .key = "learningRopes", .sub = true, .prerequisite = true},
        {.id = "tutorial", .key = "completeTutorial", .prerequisite = true},
    };
    // Forty-one values: four whole groups and one value that is ignored.
    serviceRoom->receive(goals(rows, {vantorix::MessageValue("half a row")}));
    record->load([&](const auto&) { ++loads; });
    // This reply answers the second load and the next one finds no load waiting. The lists still
    // hold two entries each afterwards, so a load replaces the rows instead of adding to them.
    serviceRoom->receive(goals(rows));
    serviceRoom->receive(goals(rows));
    EXPECT_EQ(loads, 2) << "a reply nobody asked for is not taken";
    ASSERT_TRUE(record->loaded());
    ASSERT_EQ(record->goals().size(), 2u);
    ASSERT_EQ(record->prerequisites().size(), 2u);
    const auto& level = *record->goals()[0];
    EXPECT_EQ(level.price(), 400);
    EXPECT_EQ(level.totalCount(), 1);
    EXPECT_EQ(level.targetValue(), 2);
    EXPECT_TRUE(record->goals()[1]->isAccomplished());
    // A goal row has no place for an order or rewards, so the achievement built from one reports
    // order 0 and null rewards.
    const auto* sub = dynamic_cast<const vantorix::Achievement*>(record->prerequisites()[0].get());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->orderId(), 0);
    EXPECT_TRUE(sub->rewards().isNull());
    EXPECT_FALSE(dynamic_cast<const vantorix::Achievement*>(record->prerequisites()[1].get()));
    EXPECT_EQ(record->getGoalById("getStarted.winMatch"), record->goals()[1]);
    EXPECT_FALSE(record->getGoalById("tutorial")) << "prerequisites are not searched";
    record->goals()[0]->accomplish();
    EXPECT_TRUE(record->goals()[0]->isAccomplished());
}

// The popup fills its rows from the top, prerequisites before goals. One prerequisite and three
// goals therefore put the goals at slots[1] and slots[2].
TEST_F(Achievements, DetailsShowPrerequisitesFirstAndKeepGoalsGreyWhileOneIsOpen)
{
    const auto record = achievement();
    details->open(record);
    details->open(achievement("other"));
    EXPECT_THAT(sent("getGoals"), ElementsAre("getStarted")) << "a second open waits for the first";
    serviceRoom->receive(goals({
        {.id = "ropes", .key = "learningRopes", .sub = true, .prerequisite = true},
        {.id = "a", .key = "playFullMatches", .current = 3, .total = 10, .price = 2500},
        {.id = "b", .key = "winMatch", .price = 500},
        {.id = "c", .key = "loseMatches", .price = 700},
    }));
    const auto popup = details->popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(*popup, "coinReward_label"), "1,500");
    EXPECT_EQ(text(*popup, "xpReward_label"), "25%");
    EXPECT_EQ(popup->uiContainer()->child<vantorix::UIMovie>("img_holder")->currentFrame(), 2);
    const auto& slots = popup->slots();
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with "Complete: ". What follows is left open.
    EXPECT_EQ(text(*slots[0], "goalDescription_label").rfind("Complete: ", 0), 0u);
    EXPECT_FALSE(slots[0]->buyVisible());
    EXPECT_FALSE(slots[0]->uiContainer()->child<vantorix::UIComponent>("goalCcounter")->visible());
    EXPECT_EQ(text(*slots[1], "goalCcounter.counter_label"), "3/10");
    EXPECT_EQ(text(*slots[1], "buyBtn.buyCost_label"), "2,500");
    // Goal "a" is greyed although it has a price and progress, because the prerequisite in
    // slots[0] is not accomplished.
    EXPECT_TRUE(slots[1]->display()->grey());
    EXPECT_FALSE(slots[2]->buyEnabled());
    EXPECT_EQ(popup->goalSlots().size(), 2u) << "the third goal has no row";
    // The lock has to hold for the click itself and not just for the look of the button.
    press(*slots[1], "buyBtn");
    EXPECT_TRUE(sent("buyGoal").empty());

    // A sweep of every popup closes it: the next open asks again.
    popups.removeAllPopups();
    // If the controller still took the swept popup for open, this call would be swallowed like the
    // second open above and the count would stay at 1.
    details->open(record);
    EXPECT_EQ(sent("getGoals").size(), 2u);
}

// The prerequisite is already accomplished here, so the goals are for sale. Pressing buy marks a
// purchase as under way, which disables the button until "noMoney" or "transactionCompleted"
// arrives.
TEST_F(Achievements, AGoalIsBoughtOnceAtATimeARefusalFreesItAndTheLastGoalClosesThePopup)
{
    const auto record = achievement();
    details->open(record);
    serviceRoom->receive(goals({
        {.id = "done", .key = "completeTutorial", .accomplished = true, .prerequisite = true},
        {.id = "sub", .key = "learningRopes", .sub = true},
        {.id = "a", .key = "playFullMatches", .current = 3, .total = 10, .price = 2500},
    }));
    const auto popup = details->popup();
    ASSERT_TRUE(popup);
    const auto& slots = popup->slots();
    // An achievement among the goals holds its goal's place without a price.
    EXPECT_EQ(text(*slots[1], "goalDescription_label").rfind("Complete: ", 0), 0u);
    EXPECT_FALSE(slots[1]->buyVisible());
    EXPECT_FALSE(slots[2]->display()->grey());
    press(*slots[2], "buyBtn");
    // Falls while the first purchase is unanswered, so it must not send a second "buyGoal".
    press(*slots[2], "buyBtn");
    EXPECT_THAT(sent("buyGoal"), ElementsAre("a"));
    EXPECT_FALSE(slots[2]->buyEnabled());

    // Names no goal, so it ends whichever purchase is under way.
    serviceRoom->receive("noMoney");
    EXPECT_FALSE(details->buying());
    EXPECT_TRUE(slots[2]->buyEnabled());
    press(*slots[2], "buyBtn");
    EXPECT_THAT(sent("buyGoal"), ElementsAre("a", "a"));

    // Names another achievement, so this popup has to stay; the same notice with "getStarted"
    // closes it further down.
    serviceRoom->receive("achievementsAccomplished", "somethingElse");
    // Names the goal that was bought. It is goals()[1], as the nested achievement holds index 0,
    // and it turns accomplished without a new "getGoals".
    serviceRoom->receive("transactionCompleted", "a", 1200);
    EXPECT_TRUE(record->goals()[1]->isAccomplished());
    EXPECT_FALSE(slots[2]->buyVisible()) << "the bought goal shows done";
    EXPECT_EQ(details->popup(), popup);

    details->close();
    details->open(record);
    serviceRoom->receive(goals({{.id = "b", .key = "winMatch", .price = 500}}));
    press(*details->popup()->slots()[0], "buyBtn");
    // Arrives ahead of the purchase's own reply. The popup is gone by the time
    // "transactionCompleted" comes, yet that reply must still end the purchase.
    serviceRoom->receive("achievementsAccomplished", "getStarted");
    EXPECT_FALSE(details->popup());
    EXPECT_TRUE(record->isAccomplished());
    serviceRoom->receive("transactionCompleted", "b", 700);
    EXPECT_FALSE(details->buying());
}

// With no reply to end it, the purchase would block the buttons for good. Opening the details
// again has to drop it.
TEST_F(Achievements, APurchaseTheServerNeverAnsweredFreesTheGoalsOnTheNextOpen)
{
    const auto record = achievement();
    details->open(record);
    serviceRoom->receive(goals({{.id = "a", .key = "winMatch", .price = 500}}));
    press(*details->popup()->slots()[0], "buyBtn");
    ASSERT_TRUE(details->buying());

    // The server refuses a goal that is not for sale without a word.
    details->close();
    details->open(record);
    serviceRoom->receive(goals({{.id = "a", .key = "winMatch", .price = 500}}));
    auto& slot = *details->popup()->slots()[0];
    EXPECT_TRUE(slot.buyEnabled());
    // A second "buyGoal" for the same id shows that the unanswered one no longer counts as under
    // way, and the reply that follows completes it normally.
    press(slot, "buyBtn");
    EXPECT_THAT(sent("buyGoal"), ElementsAre("a", "a"));
    serviceRoom->receive("transactionCompleted", "a", 1200);
    EXPECT_FALSE(details->buying());
    EXPECT_TRUE(record->goals()[0]->isAccomplished());
}

// Writes six values per id: the id twice, 2500, 40, a running order and 0.5. The order starts at 1
// in each reply, so "b" has order 2 in {"a", "b", "c"} but 1 in {"b", "c", "d"}.
support::ValuesMessage rewards(const std::vector<std::string>& ids)
{
    vantorix::MessageValues values;
    int order = 0;
    for (const auto& id : ids)
        for (vantorix::MessageValue value :
             {vantorix::MessageValue(id), vantorix::MessageValue(id), vantorix::MessageValue(2500),
              vantorix::MessageValue(40), vantorix::MessageValue(++order), vantorix::MessageValue(0.5)})
            values.push_back(std::move(value));
    return support::ValuesMessage("pendingAchievementRewards", std::move(values));
}

// popup() is the reward on screen and queued() counts those waiting behind it. Lists from the
// server overlap, so the controller has to know each id it has queued, shown or collected.
TEST_F(Achievements, WonRewardsShowOneByOneAndEachIsCollectedOnce)
{
    std::vector<std::string> marked;
    // Called once for each reward when it is first seen, before it is collected: the second list
    // below adds just "d".
    won->setAchievementWonHandler([&](const std::string& id) { marked.push_back(id); });
    won->initialize(serviceRoom, art);
    EXPECT_THAT(sent("pendingAchievementRewards"), ElementsAre(""));
    serviceRoom->receive(rewards({"a", "b", "c"}));
    EXPECT_THAT(marked, ElementsAre("a", "b", "c"));
    const auto first = won->popup();
    ASSERT_TRUE(first && first->isOnLayer());
    EXPECT_EQ(text(*first, "coinsResult_label"), "2500");
    EXPECT_EQ(text(*first, "xpResoults_label"), "40");

    // Each notice lists every reward still pending: those queued or shown are not shown again.
    serviceRoom->receive("achievementsAccomplished", "d");
    // Of the four ids, "a" is on screen and "b" and "c" are queued already, so only "d" is new and
    // the queue grows from 2 to 3.
    serviceRoom->receive(rewards({"a", "b", "c", "d"}));
    EXPECT_THAT(marked, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(won->popup(), first);
    EXPECT_EQ(won->queued(), 3u);

    // Collecting brings up the next reward at once. That is "b", with order 2, hence frame 2 of
    // the picture.
    press(*first, "collect_btn");
    EXPECT_THAT(sent("collectAchievementReward"), ElementsAre("a"));
    ASSERT_TRUE(won->popup());
    EXPECT_EQ(won->popup()->uiContainer()->child<vantorix::UIMovie>("img_holder")->currentFrame(), 2);

    // Swept away with every popup, "b" waits again, uncollected, and shows once more.
    popups.removeAllPopups();
    // The two requests counted so far are the one from initialize and the one that followed the
    // notice for "d"; the notice for "e" must not add a third.
    won->setEnabled(false);
    serviceRoom->receive("achievementsAccomplished", "e");
    EXPECT_EQ(sent("pendingAchievementRewards").size(), 2u) << "no notice is heard in a match";
    won->setEnabled(true);
    // Enabling twice asks once. Only the step from off to on sends a request, so the count goes
    // from 2 to 3 and not to 4.
    won->setEnabled(true);
    EXPECT_EQ(sent("pendingAchievementRewards").size(), 3u);
    serviceRoom->receive(rewards({"b", "c", "d"}));
    ASSERT_TRUE(won->popup() && won->popup()->isOnLayer());
    // Each collection replaces the popup, so it is fetched again in every round instead of being
    // kept.
    for (int collect = 0; collect < 3; ++collect)
        press(*won->popup(), "collect_btn");
    EXPECT_THAT(sent("collectAchievementReward"), ElementsAre("a", "b", "c", "d"));
    EXPECT_FALSE(won->popup());

    // A list asked for before the last collection reached the server still holds it: it is not shown again.
    serviceRoom->receive(rewards({"d"}));
    EXPECT_FALSE(won->popup());
}

} // namespace
} // namespace game::testing
