/*
 * Reads the achievements from a data file, checks them, and works out how far a counted figure has
 * brought a goal. Loading runs in file order, and each entry is checked against those before it,
 * so order in the file matters. Every goal points into the fixed table of kinds, which names the
 * counter it follows. Any broken rule ends the load with an error that names the offending node.
 */
#include "server/rules/AchievementList.h"

#include "server/rules/DataNode.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace server {
namespace {

using namespace counters;

constexpr bool IN_ROOM = true;
constexpr std::array GOAL_KINDS{
    // Counted up to the goal's amount.
    GoalKind{"playFullMatches", PLAYS},
    GoalKind{"loseMatches", LOSSES},
    GoalKind{"winN", WINS},
    GoalKind{"sendGifts", GIFTS_SENT},
    GoalKind{"guessNWordsRoomN", WORDS_GUESSED, IN_ROOM},
    GoalKind{"haveNFriendsInGame", FRIENDS},
    GoalKind{"playNFullMatchesOnRoomN", PLAYS, IN_ROOM},
    GoalKind{"pickNHardWords", HARD_WORDS},
    // A value to reach, in one match for those that say so.
    GoalKind{"reachLevel", LEVEL},
    GoalKind{"guessNWordsInMatchRoomN", WORDS_IN_ONE_MATCH, IN_ROOM},
    GoalKind{"earnGoldOnRoomN", GOLD_IN_ONE_MATCH, IN_ROOM},
    GoalKind{"playInRoomWithNPlayers", OPPONENTS},
    GoalKind{"guessInLastNSeconds", SECONDS_LEFT_AT_GUESS},
    GoalKind{"useNPowerUps", POWER_UPS_IN_ONE_GAME},
    GoalKind{"useNColorsInDrawing", COLORS_IN_ONE_DRAWING},
    // Done once.
    GoalKind{"unlockRoomN", ROOM_UNLOCKED, IN_ROOM},
    GoalKind{"completeTutorial", TUTORIAL_COMPLETED},
    GoalKind{"winMatch", WINS},
};
// Required achievements and goals share these rows: two required ones leave room for one goal.
constexpr std::size_t ROWS_SHOWN = 3;

Goal readGoal(const DataNode& node, const Achievement& achievement)
{
    node.allowOnly({"kind", "amount", "price"});
    const auto kind = std::ranges::find(GOAL_KINDS, node["kind"].text(), &GoalKind::key);
    if (kind == GOAL_KINDS.end())
        node["kind"].fail("is not a known kind of goal");

    // The id joins achievement and kind, as in "A.winN", so a kind may appear only once per
    // achievement. The table is static, so the pointer to the kind stays valid.
    Goal goal{fmt::format("{}.{}", achievement.id, kind->key), &*kind};
    if (std::ranges::find(achievement.goals, goal.id, &Goal::id) != achievement.goals.end())
        node["kind"].fail("is used twice in this achievement");
    if (const DataNode* amount = node.find("amount"))
        goal.amount = amount->integer(1);
    // Without a price the goal keeps 0, which makes it a prerequisite.
    if (const DataNode* price = node.find("price"))
        goal.price = price->integer(1);
    return goal;
}

} // namespace

GoalStanding Goal::standing(std::optional<int> figure) const
{
    // The lowest figure counts when less is better: the goal is a time to beat, shown as done or not.
    if (kind->counter.kind == Counter::Kind::Lowest) {
        // A missing figure must not be read as 0, which would beat any time. With an amount of 5,
        // a figure of 4 is met and shown as 1 of 1.
        const bool met = figure && *figure <= amount;
        return {met, met ? 1 : 0, 1};
    }
    // Clamping keeps the display within the goal: for an amount of 10, a figure of 13 shows 10 of
    // 10.
    const int reached = std::clamp(figure.value_or(0), 0, amount);
    return {reached >= amount, reached, amount};
}

AchievementList AchievementList::load(const std::string& file, int roomCount)
{
    const DataNode root = DataNode::load(file);
    AchievementList list;
    for (const DataNode& node : root["achievements"].items()) {
        node.allowOnly({"name", "room", "gold", "xp", "after", "goals"});
        Achievement achievement{.id = node["name"].text(),
                                .orderId = static_cast<int>(list.m_achievements.size()) + 1,
                                .room = node["room"].integer(0, roomCount - 1),
                                .gold = node["gold"].integer(),
                                .xp = node["xp"].number(0, 10)};
        if (list.find(achievement.id) || achievement.id.find_first_of(",|") != std::string::npos)
            node["name"].fail("must be unique, and hold no comma or bar");
        if (const DataNode* after = node.find("after")) {
            for (const DataNode& name : after->items(0, ROWS_SHOWN - 1)) {
                if (!list.find(name.text()))
                    name.fail("must name an achievement that stands earlier");
                achievement.after.push_back(name.text());
            }
        }
        for (const DataNode& goal : node["goals"].items(1, ROWS_SHOWN - achievement.after.size()))
            achievement.goals.push_back(readGoal(goal, achievement));
        // Added only once complete, so an achievement cannot require itself or a later one, and no
        // circle can arise.
        list.m_achievements.push_back(std::move(achievement));
    }
    return list;
}

// The pointer leads into the list's own storage and must not outlive the list.
const Achievement* AchievementList::find(std::string_view id) const
{
    const auto found = std::ranges::find(m_achievements, id, &Achievement::id);
    return found == m_achievements.end() ? nullptr : &*found;
}

std::pair<const Achievement*, const Goal*> AchievementList::findGoal(std::string_view id) const
{
    // Whole ids are compared, so a dot within an achievement's name does no harm.
    for (const Achievement& achievement : m_achievements) {
        if (const auto goal = std::ranges::find(achievement.goals, id, &Goal::id); goal != achievement.goals.end())
            return {&achievement, &*goal};
    }
    return {};
}

} // namespace server
