/*
 * Loads the game's TOML files and checks them from two sides: the shipped ones must hold what the
 * game needs, and a faulty one must raise a DataError that says where the fault is. Faulty files
 * are written to the temporary folder under names with the process id, so that test processes
 * running side by side do not share them, and are then read by the ordinary load functions. The
 * last tests cover how words are dealt and how guesses and chat lines are matched against them.
 */
#include "server/rules/AchievementList.h"
#include "server/rules/Catalogue.h"
#include "server/rules/DataNode.h"
#include "server/rules/Rules.h"
#include "server/rules/Text.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace server {
namespace {

const std::string DATA = PLUMAROO_SHARE_DIR;

// Loads the shipped rules with the given text laid over them as a second file.
Rules rulesWith(std::string_view changes)
{
    const std::string file = fmt::format("{}{}-changes.toml", testing::TempDir(), getpid());
    // Serves as a scope guard: std::remove is called on the path when the function ends, also when
    // load throws, as the fault cases make it do. It is declared after the string it points into
    // and so runs while that string still exists.
    const std::unique_ptr<const char, int (*)(const char*)> remover(file.c_str(), std::remove);
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(file) << changes;
    return Rules::load(DATA + "/rules.toml", file);
}

TEST(Rules, ASmallFileChangesOnlyItsOwnKeys)
{
    const Rules rules = rulesWith("[times]\ndraw = 2\n");
    EXPECT_EQ(rules.times.draw, 2);
    // Compared with a load that changes nothing, so the test holds whatever the shipped value is.
    EXPECT_EQ(rules.times.choose, rulesWith("").times.choose);
}

TEST(Rules, AFaultNamesFileLineAndKey)
{
    // Each text goes with a part of the message it must cause. The line number counts from the top
    // of the small file, blank lines included, and the last case has no key because the text does
    // not parse. TOML accepts nan as a number; the rules do not.
    const std::pair<const char*, const char*> cases[] = {
        {"[times]\ndrew = 2", "changes.toml:2: times.drew is not a known key"},
        {"[match]\n\nmax_players = 11", "changes.toml:3: match.max_players must be a whole number"},
        {"[points]\ndrawer = [1, 2]", "changes.toml:2: points.drawer must have at least 3"},
        {"[times]\ndraw = nan", "changes.toml:2: times.draw must be a number"},
        {"[team_bonus]\nfriends = [0]\ngold = [10]", "changes.toml:2: team_bonus.friends must end above 0"},
        {"[times", "changes.toml:1:"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { rulesWith(fault.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

TEST(Catalogue, EveryRoomHasEnoughWordsAndAchievements)
{
    const Catalogue catalogue = Catalogue::load(DATA);
    // The list needs the number of rooms, so the catalogue is loaded first.
    const auto list = AchievementList::load(DATA + "/achievements.toml", static_cast<int>(catalogue.rooms().size()));
    for (const LobbyRoom& room : catalogue.rooms()) {
        EXPECT_GE(std::ranges::count(list.all(), room.index, &Achievement::room), 3) << room.name;
        // At each hardness the first room needs 100 words and the others 50.
        for (int hardness = 0; hardness < HARDNESSES; ++hardness)
            EXPECT_GE(room.words.words(hardness).size(), room.index == 0 ? 100u : 50u) << room.name;
    }
}

TEST(AchievementList, AFaultNamesFileLineAndKey)
{
    const std::string file = fmt::format("{}{}-achievements.toml", testing::TempDir(), getpid());
    const std::unique_ptr<const char, int (*)(const char*)> remover(file.c_str(), std::remove);
    const auto entry = [](std::string_view name, std::string_view goals, std::string_view after = "[]") {
        return fmt::format("[[achievements]]\nname = \"{}\"\nroom = 0\ngold = 1\nxp = 0.5\nafter = {}\ngoals = {}\n",
                           name, after, goals);
    };
    const std::pair<std::string, const char*> cases[] = {
        // A task that the client has no counted text for is no goal.
        {entry("a", R"([{ kind = "playFullMatch" }])"), ":7: achievements[0].goals[0].kind is not a known kind"},
        {entry("a", R"([{ kind = "winN", amount = 0 }])"), ":7: achievements[0].goals[0].amount must be"},
        {entry("a", "[]"), ":7: achievements[0].goals must have at least 1"},
        {entry("a", R"([{ kind = "winN" }])", R"(["b"])"), ":6: achievements[0].after[0] must name an achievement"},
        {entry("a|b", R"([{ kind = "winN" }])"), ":2: achievements[0].name must be unique"},
    };
    for (const auto& [text, fault] : cases) {
        std::ofstream(file) << text;
        // With a count of 1, room 0 of the entries is the only room there is.
        EXPECT_THAT([&] { AchievementList::load(file, 1); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault)))
            << text;
    }
}

TEST(Catalogue, AKeyMayNotStandForAnotherInTheStore)
{
    namespace fs = std::filesystem;
    // A copy of the data folder in which only the catalogue is replaced, so a fault can come from
    // nothing else.
    const fs::path folder = fmt::format("{}{}-data", testing::TempDir(), getpid());
    fs::create_directories(folder);
    fs::copy(DATA + "/words", folder / "words");
    fs::copy(DATA + "/achievements.toml", folder);
    std::stringstream original;
    original << std::ifstream(DATA + "/catalogue.toml").rdbuf();
    // The keys differ from existing names only in their case at most, so they clash because the
    // comparison ignores it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(key = "pen")", "products.brushes[1].key is used twice, in lower case"},
        {R"(key = "ROOM3")", "products.brushes[1].key is the name of a pack or a room"},
        {R"(key = "Tickets_Combo1")", "products.brushes[1].key is the name of a pack or a room"},
    };
    for (const auto& [key, fault] : cases) {
        auto text = original.str();
        // Each case starts from the unchanged text. If the key to replace were gone, find would
        // return npos and replace would throw, so the test cannot pass without making its change.
        text.replace(text.find(R"(key = "Pencil")"), std::string_view(R"(key = "Pencil")").size(), key);
        std::ofstream(folder / "catalogue.toml") << text;
        EXPECT_THAT([&] { Catalogue::load(folder.string()); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault)));
    }
    fs::remove_all(folder);
}

TEST(Catalogue, StoreIdsDeliverTheirGoods)
{
    const Catalogue catalogue = Catalogue::load(DATA);
    // Checked first because the lines below dereference these offers.
    for (const char* id : {"coins5000", "itemtickets_combo5", "itemroom2", "itemallsizes"})
        ASSERT_TRUE(catalogue.offer(id)) << id;
    EXPECT_EQ(catalogue.offer("coins5000")->gold, 5000);
    EXPECT_EQ(catalogue.offer("itemtickets_combo5")->tickets, 160);
    // A room is paid for in gold once the store has confirmed it.
    EXPECT_THAT(catalogue.offer("itemroom2")->itemKeys, testing::IsEmpty());
    EXPECT_EQ(catalogue.room("1")->goldPrice, 800);
    EXPECT_THAT(catalogue.offer("itemallsizes")->itemKeys, testing::SizeIs(5));
}

TEST(WordList, NoWordIsDealtTwiceUntilAllHaveBeen)
{
    const WordList list = WordList::load(DATA + "/words/safari.toml");
    // Picks the first choice each time, so only the record of dealt words can make one deal differ
    // from the last.
    const RandomBelow first = [](std::size_t) { return 0u; };
    std::set<const Word*> dealt;
    std::set<std::string> seen;
    // As many deals as there are words of hardness 0, and each must bring a new text. The deal
    // after the loop has none left to give and must repeat one.
    for (std::size_t turn = 0; turn < list.words(0).size(); ++turn)
        EXPECT_TRUE(seen.insert(list.deal(first, dealt)[0]->text).second);
    EXPECT_TRUE(seen.contains(list.deal(first, dealt)[0]->text));
}

TEST(Word, GuessesAreTrimmedAndFoldedAndLinesCannotSpellItOut)
{
    const Word word{"cat", "It purrs"};
    EXPECT_TRUE(word.isGuessedBy("  CaT\n"));
    EXPECT_FALSE(word.isGuessedBy("cats"));
    // Spaces, punctuation and case do not hide the word: the letters run together as "itisacat".
    // In "a cart" an r stands between, so that line may pass.
    EXPECT_TRUE(word.isGivenAwayBy("it is a C-a t!"));
    EXPECT_FALSE(word.isGivenAwayBy("a cart"));
    // The limit counts characters and not bytes: the result has 11 characters, but é takes two
    // bytes in UTF-8. The space in front is dropped, and both kinds of line break become spaces.
    EXPECT_EQ(singleLine(" é\nSystem:\u2028won", 11), "é System: w");
}

} // namespace
} // namespace server
