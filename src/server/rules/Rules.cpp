/*
 * Turns the game's data file into a plain Rules value and checks figures against their ranges on
 * the way. load builds one DataNode tree, lays the optional changes over it and then hands
 * sections to small readers, each giving back the matching nested struct. The readers share no
 * state, so their order does not matter, but inside some of them a figure just read bounds the
 * next one.
 */
#include "server/rules/Rules.h"

#include "protocol/Limits.h"
#include "server/rules/DataNode.h"
#include "server/rules/WordList.h"

namespace server {
namespace {

// Upper bound for both player counts, so no match can be configured with more than 10 players.
constexpr int PLAYER_ROWS = 10;

Rules::Match readMatch(const DataNode& node)
{
    // These two are read first because they bound each other and the threshold: with 3 and 8
    // players, max_players was held to 3 to 10 and matchmaking_threshold must lie from 3 to 8.
    const int least = node["min_players"].integer(2, PLAYER_ROWS);
    const int most = node["max_players"].integer(least, PLAYER_ROWS);
    return {.minPlayers = least,
            .maxPlayers = most,
            .matchmakingThreshold = node["matchmaking_threshold"].integer(least, most),
            .smallMatchPlayers = node["small_match_players"].integer(),
            .smallMatchRounds = node["small_match_rounds"].integer(1, 10),
            .largeMatchRounds = node["large_match_rounds"].integer(1, 10)};
}

Rules::Times readTimes(const DataNode& node)
{
    // One range serves all the fractional times: above zero, and at most a day of 86,400 seconds.
    // `added` is a whole number with its own limits, so it does not go through this helper.
    const auto seconds = [&](std::string_view key) { return node[key].number(0.01, 86'400); };
    return {.choose = seconds("choose"),
            .draw = seconds("draw"),
            .afterFirstGuess = seconds("after_first_guess"),
            .hintAdvice = seconds("hint_advice"),
            .allGuessed = seconds("all_guessed"),
            .afterTurn = seconds("after_turn"),
            .betweenMatches = seconds("between_matches"),
            .added = node["added"].integer(1, 600)};
}

Rules::Points readPoints(const DataNode& node)
{
    // Both lists must have one entry per hardness, since they are indexed by it: entry 0 is for
    // easy words and entry 2 for hard ones.
    return {.firstGuess = node["first_guess"].integers(HARDNESSES, HARDNESSES),
            .laterGuessStep = node["later_guess_step"].integer(),
            .least = node["least"].integer(1),
            .drawer = node["drawer"].integers(HARDNESSES, HARDNESSES)};
}

Rules::Prices readPrices(const DataNode& node)
{
    return {.phrase = node["phrase"].integer(),
            .wordLength = node["word_length"].integer(),
            .firstLetter = node["first_letter"].integer(),
            .vowel = node["vowel"].integer(),
            .phraseForAll = node["phrase_for_all"].integer(),
            .addTime = node["add_time"].integer(),
            .allSizes = node["all_sizes"].integer()};
}

Rules::Grant readGrant(const DataNode& node)
{
    return {.gold = node["gold"].integer(), .tickets = node["tickets"].integer()};
}

Rules::Rewards readRewards(const DataNode& node)
{
    // The two lists are not tied to a common length here, so code that looks up a place must go by
    // each list's own size.
    return {.gold = node["gold"].integers(),
            .xp = node["xp"].integers(),
            .winnerTickets = node["winner_tickets"].integer()};
}

Rules::Levels readLevels(const DataNode& node)
{
    return {.firstXp = node["first_xp"].integer(1),
            .xpStep = node["xp_step"].integer(1, 100'000),
            .gold = node["gold"].integer(0, 100'000),
            .goldPerLevel = node["gold_per_level"].integer(0, 10'000)};
}

Rules::Drawing readDrawing(const DataNode& node)
{
    return {.maxElements = node["max_elements"].integer(1, 20'000),
            .maxStencils = node["max_stencils"].integer(),
            .maxStrokeLength = node["max_stroke_length"].number(1)};
}

std::vector<Rules::TeamBonus> readTeamBonus(const DataNode& node)
{
    // The two lists run in parallel: friends 1, 3, 5 with gold 10, 20, 30 become the steps {1,
    // 10}, {3, 20} and {5, 30}. Gold must therefore have exactly as many entries as friends.
    const auto friends = node["friends"].integers(1, 20);
    const auto gold = node["gold"].integers(friends.size(), friends.size());
    std::vector<Rules::TeamBonus> bonuses;
    for (std::size_t step = 0; step < friends.size(); ++step) {
        // Strict growth keeps the steps sorted and free of duplicates, so 3, 3 is refused at the
        // second entry. A first step of 0 passes as long as another follows it.
        if (step > 0 && friends[step] <= friends[step - 1])
            node["friends"].fail("must grow from one entry to the next");
        // The lobby's progress bar fills towards the last step, so that one needs friends.
        if (step + 1 == friends.size() && friends[step] <= 0)
            node["friends"].fail("must end above 0");
        bonuses.push_back({friends[step], gold[step]});
    }
    return bonuses;
}

Rules::Picture readPicture(const DataNode& node)
{
    // The keys carry a prefix because they lie directly in the caller's section, not in one of
    // their own. The byte limit can be set lower than the protocol's, but never higher.
    return {.width = node["picture_width"].integer(1, 4096),
            .height = node["picture_height"].integer(1, 4096),
            .bytes = node["picture_bytes"].integer(1024, static_cast<int>(protocol::limits::PICTURE_BYTES))};
}

Rules::Reports readReports(const DataNode& node)
{
    // A ban may last a fraction of a day: 0.5 stands for twelve hours.
    return {.reporters = node["reporters"].integer(1, 100),
            .warningsToBan = node["warnings_to_ban"].integer(1, 100),
            .banDays = node["ban_days"].number(0, 3650),
            .picture = readPicture(node)};
}

Rules::Challenges readChallenges(const DataNode& node)
{
    // Duration is in seconds, from one minute to 30 days, which is 2,592,000.
    return {.duration = node["duration"].number(60, 30 * 86'400),
            .attempts = node["attempts"].integer(1, 100),
            .wordsTickets = node["words_tickets"].integer(),
            .publishGold = node["publish_gold"].integer(),
            .publicPrice = node["public_price"].integer(),
            .gold = node["gold"].integers(),
            .xp = node["xp"].integers(),
            .hardness = node["hardness"].integers(HARDNESSES, HARDNESSES),
            .creatorGold = node["creator_gold"].integer(),
            .creatorXp = node["creator_xp"].integer(),
            .picture = readPicture(node)};
}

} // namespace

Rules Rules::load(const std::string& file, const std::string& changesFile)
{
    // The overlay must come before any reader runs, so that ranges are checked on the merged
    // figures. Changes that raise min_players to 6 over a file whose threshold is 4 are refused,
    // although each file may be sound alone.
    DataNode root = DataNode::load(file);
    if (!changesFile.empty())
        root.overlay(DataNode::load(changesFile));

    Rules rules{};
    // Filled by position, so the order must follow the members of Rules::Access.
    rules.access = {root["access"]["maintenance"].flag(), root["access"]["oldest_version"].integer()};
    rules.match = readMatch(root["match"]);
    rules.times = readTimes(root["times"]);
    rules.points = readPoints(root["points"]);
    rules.prices = readPrices(root["prices"]);
    rules.newPlayer = readGrant(root["new_player"]);
    rules.daily = readGrant(root["daily"]);
    rules.rewards = readRewards(root["rewards"]);
    rules.levels = readLevels(root["levels"]);
    rules.drawing = readDrawing(root["drawing"]);
    rules.teamBonus = readTeamBonus(root["team_bonus"]);
    rules.maxChatLineLength = root["chat"]["max_line_length"].integer(30, 1000);
    rules.challenges = readChallenges(root["challenges"]);
    rules.giftGold = root["friends"]["gift_gold"].integer(0, 100'000);
    rules.reports = readReports(root["reports"]);
    return rules;
}

} // namespace server
