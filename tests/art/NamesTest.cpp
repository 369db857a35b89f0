// Every part, symbol, sound and picture that the game's code names is shipped. The code is read as text: a name that
// it writes out whole is checked where it stands, and a name that it puts together is checked through the members
// that its family has.
#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = PLUMAROO_SOURCE_DIR;

/// Parts that a symbol may leave out and ours do: the browser's full-screen switch, the survey link, and the canvas
/// frame's older name.
const std::set<std::string> LEFT_OUT = {"btnComp.fscreenToggle", "feedback_btn", "blueBg_cover"};

struct Use {
    std::string where;
    std::string name;
};

struct Source {
    std::string file;
    std::string text;
};

const std::vector<Source>& gameSources()
{
    static const auto sources = [] {
        std::vector<Source> read;
        for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "src/game")) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h")
                continue;
            std::ifstream file(entry.path());
            read.push_back({fs::relative(entry.path(), SOURCE).string(), {std::istreambuf_iterator<char>(file), {}}});
        }
        return read;
    }();
    return sources;
}

/// The first group of each match of the pattern, with the file and line where it stands.
std::vector<Use> uses(const std::string& pattern)
{
    const std::regex expression(pattern);
    std::vector<Use> found;
    for (const auto& [file, text] : gameSources())
        for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
            const auto line = 1 + std::count(text.begin(), text.begin() + match->position(), '\n');
            found.push_back({file + ":" + std::to_string(line), (*match)[1].str()});
        }
    return found;
}

/// Every dotted path of named children, up to four names long, that starts at some node of some symbol.
const std::set<std::string>& artPaths()
{
    static const auto paths = [] {
        std::set<std::string> all;
        const std::function<void(const runtime::Node&, const std::string&, int)> below =
            [&](const runtime::Node& node, const std::string& prefix, int depth) {
                const auto* container = node.asContainer();
                if (!container || depth == 4)
                    return;
                for (const auto& child : container->children())
                    if (!child->name().empty()) {
                        const auto path = prefix.empty() ? child->name() : prefix + "." + child->name();
                        all.insert(path);
                        below(*child, path, depth + 1);
                    }
            };
        const std::function<void(const runtime::Node&)> everyNode = [&](const runtime::Node& node) {
            below(node, "", 0);
            if (const auto* container = node.asContainer())
                for (const auto& child : container->children())
                    everyNode(*child);
        };
        const auto& bundle = runtime::Bundle::embedded();
        for (const auto& symbol : bundle.symbolNames())
            everyNode(*bundle.instantiate(symbol));
        return all;
    }();
    return paths;
}

std::string textOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The names of the rows of one list of the catalogue, in order.
std::vector<std::string> catalogueNames(const std::string& list)
{
    const auto text = textOf(SOURCE / "data/catalogue.toml");
    const auto start = text.find("\n" + list + " = [");
    if (start == std::string::npos)
        return {};
    const auto rows = text.substr(start, text.find("\n]", start) - start);
    const std::regex name(R"re(name = "([^"]+)")re");
    std::vector<std::string> names;
    for (std::sregex_iterator match(rows.begin(), rows.end(), name), end; match != end; ++match)
        names.push_back((*match)[1].str());
    return names;
}

/// The title of each drawing, in the order given.
std::vector<std::string> titlesOf(const std::vector<fs::path>& drawings)
{
    const std::regex title("<title>([^<]*)</title>");
    std::vector<std::string> titles;
    for (const auto& drawing : drawings) {
        const auto text = textOf(drawing);
        std::smatch match;
        titles.push_back(std::regex_search(text, match, title) ? match[1].str() : drawing.filename().string());
    }
    return titles;
}

std::vector<std::string> numbered(const std::string& format, int first, int last)
{
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) {
        std::string name = format;
        const auto at = name.find('#');
        name.replace(at, 1, std::to_string(n));
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> missing(const std::vector<Use>& found, const std::function<bool(const std::string&)>& exists)
{
    std::vector<std::string> absent;
    for (const auto& use : found)
        if (!exists(use.name))
            absent.push_back(use.where + ": " + use.name);
    return absent;
}

TEST(Names, EveryPartThatTheCodeLooksUpIsInTheArt)
{
    auto named = uses(R"re((?:child|optionalChild)<[^>]*>\(\s*"([^"]+)"\s*[,)])re");
    for (auto& use : uses(R"re((?:onClick|getChildByPath|childNamed)\(\s*"([^"]+)"\s*[,)])re"))
        named.push_back(std::move(use));
    ASSERT_GT(named.size(), 300u) << "the patterns no longer find the lookups";
    std::erase_if(named, [](const Use& use) { return LEFT_OUT.contains(use.name); });
    EXPECT_THAT(missing(named, [](const std::string& path) { return artPaths().contains(path); }), testing::IsEmpty());
}

TEST(Names, EveryMemberOfAFamilyOfPartsIsInTheArt)
{
    std::vector<std::string> family;
    const auto add = [&](const std::vector<std::string>& names) {
        family.insert(family.end(), names.begin(), names.end());
    };
    add(numbered("checkSlotToggle_#", 1, 5));
    for (const auto& slot : numbered("slot#", 1, 3))
        add({slot, slot + ".ch_word", slot + ".check"});
    add({"ach_1", "ach_1_d", "slot_1", "playerSlot_1"});
    add(numbered("slotGoal_#", 1, 3));
    add(numbered("miniWindow.coinsCounter.coin_#", 1, 5));
    add({"advice_1", "advice_2", "advice_3", "advice_4", "teacher_2", "btnAnim_1", "btnAnim_2", "btnAnim_3"});
    for (int slot = 1; slot <= 10; ++slot)
        add({fmt::format("users.slot{:02}", slot), fmt::format("friendSlot_{}", slot)});
    for (const auto& layout : {"colorSelect_single", "colorSelect_comp"})
        add({std::string(layout) + ".addColor_btn", std::string(layout) + ".blackChip"});
    add({"colorSelect_comp.palettes.p1", "colorSelect_comp.palettes.p2"});
    for (const auto& square : numbered("colorSquare_#", 1, 4))
        add({square, square + ".chip"});
    for (const auto& tool : {"penTool_toggle", "eraserTool_toggle", "shapeTool_toggle", "sizeTool_toggle",
                             "colorTool_toggle", "bgTool_toggle"})
        add({tool});
    for (const auto& vowel : {"a", "e", "i", "o", "u"})
        add({std::string("buyVowel.vowel_") + vowel, std::string("buyVowel.bought_") + vowel});
    for (const auto& power : {"wordHint", "wordLength", "revealLetter"})
        add({std::string(power) + ".buyBtn", std::string(power) + ".buyBtn.pwrCost_label",
             std::string(power) + ".checkMark"});
    std::vector<std::string> absent;
    std::ranges::copy_if(family, std::back_inserter(absent),
                         [](const std::string& path) { return !artPaths().contains(path); });
    EXPECT_THAT(absent, testing::IsEmpty());

    const auto& bundle = runtime::Bundle::embedded();
    auto symbols = numbered("bg_#", 0, 7);
    const auto rooms = numbered("unlockedRoom_#", 1, 6);
    symbols.insert(symbols.end(), rooms.begin(), rooms.end());
    std::vector<std::string> unmade;
    std::ranges::copy_if(symbols, std::back_inserter(unmade),
                         [&](const std::string& name) { return !bundle.contains(name); });
    EXPECT_THAT(unmade, testing::IsEmpty());
}

TEST(Names, EveryNameOfAWidgetKindThatTheCodeWritesIsInTheArt)
{
    // Names handed to lookups through tables and helpers: a text whose ending names a widget kind is such a name.
    auto written =
        uses(R"re("([A-Za-z0-9_.]+(?:Btn|_btn|Label|_label|Toggle|TextInput|Scroll|ProgressBar|ImageHolder))")re");
    ASSERT_GT(written.size(), 200u);
    std::erase_if(written, [](const Use& use) {
        // The ending of a path put together in the code, and a field of the server's messages.
        return use.name.starts_with('.') || use.name == "XPProgressBar" || LEFT_OUT.contains(use.name);
    });
    EXPECT_THAT(missing(written, [](const std::string& path) { return artPaths().contains(path); }),
                testing::IsEmpty());
}

TEST(Names, EverySymbolThatTheCodeMakesIsInTheArt)
{
    auto made = uses(R"re((?:createUIContainer\([^,;]+,|instantiate(?:Clip)?\()\s*"([^"]+)"\s*[,)])re");
    ASSERT_GT(made.size(), 20u);
    for (auto& use : uses(R"re(SYMBOL\w* = "([^"]+)")re"))
        made.push_back(std::move(use));
    // Named in tables: the tool bar's lists, the shop's lists and the store tour's steps.
    for (const auto& name :
         {"brushMenu", "stencilsIngame", "brushSizeMenu", "bgMenu", "penShop", "customShop", "canvasShop", "toolShop",
          "stencilsShop", "StoreTutorial 01", "StoreTutorial 02", "StoreTutorial 03", "StoreTutorial 04"})
        made.push_back({"a table", name});
    const auto& bundle = runtime::Bundle::embedded();
    EXPECT_THAT(missing(made, [&](const std::string& symbol) { return bundle.contains(symbol); }), testing::IsEmpty());
}

TEST(Names, EverySoundThatTheCodePlaysIsMade)
{
    auto played = uses(R"re((?:playSFX|playSound|playEffect|playMusic)\(\s*"([^"]+)"\s*[,)])re");
    ASSERT_GT(played.size(), 10u);
    // Named through constants, and the music of each lobby room.
    for (const auto& name : {"bgm_menu", "alarm", "plus_seconds", "button_default_sound", "default_buy_sound"})
        played.push_back({"constant", name});
    for (const auto& name : numbered("roomBGM_#", 1, 6))
        played.push_back({"GameRoom::bgmName", name});
    EXPECT_THAT(
        missing(played,
                [](const std::string& name) { return fs::exists(SOURCE / "assets/sounds" / (name + ".score")); }),
        testing::IsEmpty());

    // A sound that is not loaded plays as silence: all but a room's music are loaded at the start.
    std::set<std::string> loaded;
    for (const auto& use : uses(R"re(\{"([a-zA-Z_]+)", std::nullopt\})re"))
        loaded.insert(use.name);
    ASSERT_GT(loaded.size(), 10u);
    EXPECT_THAT(
        missing(played, [&](const std::string& name) { return loaded.contains(name) || name.starts_with("roomBGM_"); }),
        testing::IsEmpty());
}

TEST(Names, EveryPictureThatTheCodeFetchesIsPainted)
{
    auto fetched = uses(R"re("(/avatar/[a-z_0-9]+\.jpg)")re");
    ASSERT_FALSE(fetched.empty());
    for (const auto& gender : {"male", "female"})
        fetched.push_back({"a gender's picture", std::string("/avatar/") + gender + ".jpg"});
    // An avatar's code is its row in the catalogue, counted from 1.
    const auto avatars = catalogueNames("avatars").size();
    ASSERT_GT(avatars, 0u);
    for (const auto& name : numbered("/avatar/av_#.jpg", 1, static_cast<int>(avatars)))
        fetched.push_back({"data/catalogue.toml", name});
    for (const auto& name : numbered("/ui/rooms/ipad/background#.jpg", 1, 6))
        fetched.push_back({"GameRoom::backgroundURL", name});
    EXPECT_THAT(missing(fetched,
                        [](const std::string& path) {
                            const auto source = SOURCE / "assets/content" / path.substr(1);
                            return fs::exists(source.string() + ".art") || fs::exists(source.string() + ".svg") ||
                                   fs::exists(source);
                        }),
                testing::IsEmpty());
}

TEST(Names, EveryProductSoldInTheStoreHasItsPurchasePicture)
{
    // A purchase in the store names the picture of the product: the content folder's facebook/buy/TYPE/KEY.png.
    const auto catalogue = textOf(SOURCE / "data/catalogue.toml");
    const std::pair<const char*, const char*> lists[] = {
        {"brushes", "BRSH"}, {"size_sets", "STK"},  {"backgrounds", "BG"}, {"stencils", "STENCIL"},
        {"colors", "CLR"},   {"avatars", "AVATAR"}, {"clocks", "CLOCK"}};
    std::vector<std::string> named;
    for (const auto& [list, type] : lists) {
        const auto start = catalogue.find(fmt::format("\n{} = [", list));
        ASSERT_NE(start, std::string::npos) << list;
        std::istringstream rows(catalogue.substr(start, catalogue.find("\n]", start) - start));
        const std::regex soldInTheStore(R"re(key = "([^"]+)".*store = )re");
        for (std::string row; std::getline(rows, row);)
            if (std::smatch match; std::regex_search(row, match, soldInTheStore))
                named.push_back(fmt::format("facebook/buy/{}/{}.png", type, match[1].str()));
    }
    ASSERT_GT(named.size(), 30u);
    for (const auto& room : numbered("facebook/buy/Rooms/room0#.png", 1, 6))
        named.push_back(room);
    named.emplace_back("facebook/buy/goldShare.jpg");
    std::vector<std::string> absent;
    std::ranges::copy_if(named, std::back_inserter(absent), [](const std::string& path) {
        return !fs::exists(SOURCE / "assets/content" / (path + ".art"));
    });
    EXPECT_THAT(absent, testing::IsEmpty());
}

TEST(Names, TheBrushesAndSizesStandInTheOrderOfTheCanvasTables)
{
    // A pick from a list is its row: brush ids 0 to 3 and sizes 8, 16, 32, 48 and 64 follow the rows.
    EXPECT_EQ(catalogueNames("brushes"), (std::vector<std::string>{"Pen", "Pencil", "Brush", "Highlighter"}));
    const auto catalogue = textOf(SOURCE / "data/catalogue.toml");
    const auto start = catalogue.find("\nsizes = [");
    ASSERT_NE(start, std::string::npos);
    const auto rows = catalogue.substr(start, catalogue.find("\n]", start) - start);
    const std::regex key(R"re(key = "Size([0-9]+)")re");
    std::vector<int> sizes;
    for (std::sregex_iterator match(rows.begin(), rows.end(), key), end; match != end; ++match)
        sizes.push_back(std::stoi((*match)[1].str()));
    EXPECT_EQ(sizes, (std::vector<int>{8, 16, 32, 48, 64}));
}

TEST(Names, EachStencilAndBackgroundIsThePictureThatItsRowOfTheCatalogueNames)
{
    // Row n of a list is frame n + 1 of the stencils and background n: what a player buys is what is drawn.
    const auto stencils = catalogueNames("stencils");
    const auto backgrounds = catalogueNames("backgrounds");
    ASSERT_FALSE(stencils.empty());
    ASSERT_FALSE(backgrounds.empty());
    std::vector<fs::path> stencilDrawings;
    for (std::size_t frame = 1; frame <= stencils.size(); ++frame)
        stencilDrawings.push_back(SOURCE / fmt::format("assets/drawing/stencils/stencil_{:02}.svg", frame));
    std::vector<fs::path> backgroundDrawings;
    for (std::size_t row = 0; row < backgrounds.size(); ++row)
        backgroundDrawings.push_back(SOURCE / fmt::format("assets/drawing/backgrounds/bg_{}.svg", row));
    EXPECT_EQ(titlesOf(stencilDrawings), stencils);
    EXPECT_EQ(titlesOf(backgroundDrawings), backgrounds);
}

TEST(Names, EveryTextThatTheCodeOrTheServerNamesIsInTheLanguageFile)
{
    // A key that the language file lacks shows as "####".
    std::set<std::string> keys;
    const auto file = textOf(SOURCE / "assets/content/localization/english/text.xml");
    const std::regex entry(R"re(<textEntry key="([^"]+)")re");
    for (std::sregex_iterator match(file.begin(), file.end(), entry), end; match != end; ++match)
        keys.insert((*match)[1].str());
    auto named = uses(R"re(localized\(\s*"([^"]+)"\s*[,)])re");
    // The server sends an achievement's name and each goal's kind as the keys of their texts.
    const auto achievements = textOf(SOURCE / "data/achievements.toml");
    const std::regex key(R"re((?:name|kind) = "([^"]+)")re");
    for (std::sregex_iterator match(achievements.begin(), achievements.end(), key), end; match != end; ++match)
        named.push_back({"data/achievements.toml", (*match)[1].str()});
    ASSERT_GT(named.size(), 20u);
    EXPECT_THAT(missing(named, [&](const std::string& name) { return keys.contains(name); }), testing::IsEmpty());
}

} // namespace
