/*
 * Tests the texts, content bundles, console and display configuration against real runtime
 * objects, without a window. Locale, ServiceResolver, DisplayConfig and the scheduler are shared
 * by the whole process, so fixtures and tests reset them to keep one test from reaching into the
 * next. Time passes by running the headless loop or by advancing the scheduler by hand, and paints
 * are brought about by broadcasting their event.
 */
#include "runtime/core/Errors.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Timeline.h"
#include "runtime/services/Environment.h"
#include "runtime/text/TextField.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/assets/BundleContentAsset.h"
#include "vantorix/debug/Console.h"
#include "vantorix/debug/FrameRateMonitor.h"
#include "vantorix/debug/ILogAppender.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/locale/Locale.h"
#include "vantorix/support/FileContentManager.h"
#include "vantorix/support/Headless.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace vantorix::testing {
namespace {

using ::testing::ElementsAre;

// Keeps the message alone and drops the other two strings, so tests compare plain lines.
struct Lines : ILogAppender {
    void addLogMessage(const std::string&, const std::string&, const std::string& message) override
    {
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};

/// A locator that knows only where the content lies.
struct ContentServices : ServiceResolver {
    // Built anew at each call, so a test can change contentRoot after the fixture has handed the
    // services over.
    runtime::Value applicationData() const override { return runtime::Record{{"contentRoot", contentRoot}}; }
    std::string contentRoot = "content_mobile_android";
};

struct LocaleTest : ::testing::Test {
    LocaleTest()
    {
        runtime::Scheduler::instance().reset();
        ServiceResolver::initialize(services, nullptr, true);
    }
    ~LocaleTest() override
    {
        // The locale goes before the services are withdrawn. The errors are looked at last, so
        // that one raised by the teardown counts too.
        Locale::reset();
        ServiceResolver::initialize(nullptr, nullptr, true);
        EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
    }

    /// Loads the texts and waits for the outcome; the error text, if any.
    std::string load()
    {
        bool ended = false;
        std::string error;
        Locale::init(
            files, [&] { ended = true; }, [&](const std::string& text) { ended = true, error = text; });
        // Neither callback may run inside init() itself: the outcome has to come later, through
        // the loop.
        EXPECT_FALSE(ended);
        EXPECT_TRUE(headless().runUntil([&] { return ended; }, 10'000));
        return error;
    }

    std::shared_ptr<ContentServices> services = std::make_shared<ContentServices>();
    FileContentManager files;
};

TEST_F(LocaleTest, TheShippedTextsAnswerTheirKeys)
{
    ASSERT_EQ(load(), "");
    const auto& locale = *Locale::i();
    EXPECT_EQ(locale.getValue("NextRoom"), "Next room");
    // Keys are case-sensitive, and an unknown one answers "####" instead of failing.
    EXPECT_EQ(locale.getValue("nextroom"), "####");
    EXPECT_FALSE(locale.isKey("nextroom"));
    EXPECT_TRUE(locale.isKey("close"));
    EXPECT_EQ(localized("reachLevel", {{"targetValue", 5}}).find("{targetValue}"), std::string::npos);
}

TEST_F(LocaleTest, OnlyTheFirstPlaceholderIsFilledAndTheFirstEntryWins)
{
    ASSERT_EQ(load(), "");
    auto& locale = *Locale::i();
    // Replaces the loaded texts with two entries under one key. The language is chosen afterwards,
    // once the new map is in place.
    locale.setLangsMap({{"en", std::make_shared<const XmlElement>(XmlElement::parse(R"(<entries>
        <textEntry key="two" value="{a} and {b}"/><textEntry key="two" value="second"/></entries>)"))}});
    locale.setCurrentLangName(Locale::LANG_EN);
    // Both values are given, yet just {a} is filled: "{a} and {b}" becomes "1 and {b}". The text
    // comes from the first entry, not from "second".
    EXPECT_EQ(locale.getValue("two", {{"a", 1}, {"b", 2}}), "1 and {b}");
    EXPECT_EQ(locale.getValue("two"), "{a} and {b}");
    // Line breaks go from the middle of the text as well as from its end.
    EXPECT_EQ(Locale::trim("line\r\nbreak\n"), "linebreak");
}

TEST_F(LocaleTest, AMissingLanguageFileGivesTheLoadError)
{
    services->contentRoot = "nowhere";
    EXPECT_EQ(load(), "Error at load ./locale.xml or locale resources");
}

TEST_F(LocaleTest, AMalformedLanguageFileIsNamedInTheLog)
{
    const auto folder = ::testing::TempDir() + "plumaroo-locale";
    std::filesystem::create_directories(folder + "/content");
    // The list of languages is well formed and leads to a text file whose elements are never
    // closed, so the failure comes from the second file.
    std::ofstream(folder + "/content/locale.xml")
        << R"(<languages><language id="en" file="content/text.xml"/></languages>)";
    std::ofstream(folder + "/content/text.xml") << "<entries>\n<textEntry key=\"a\" value=\"b\">\n";
    runtime::Environment::current().installFolder = folder;
    const auto lines = std::make_shared<Lines>();
    services->getLogger().registerListener(lines);
    services->getLogger().startup();

    // The error text is the same as for a missing file, which is why the log has to name the one
    // at fault.
    EXPECT_EQ(load(), "Error at load ./locale.xml or locale resources");
    runtime::Environment::current() = {};
    std::filesystem::remove_all(folder);
    ASSERT_FALSE(lines->lines.empty());
    EXPECT_THAT(lines->lines.back(), ::testing::HasSubstr("content/text.xml"));
}

// A clip with one timeline track for each child.
std::shared_ptr<runtime::Clip> framed(std::string name, int frames,
                                      std::vector<std::shared_ptr<runtime::Node>> children = {})
{
    auto timeline = std::make_shared<runtime::Timeline>();
    timeline->frameCount = frames;
    timeline->tracks.resize(children.size());
    auto clip = std::make_shared<runtime::Clip>(timeline, std::move(children));
    clip->setName(std::move(name));
    return clip;
}

TEST(ContentAssetTest, BundleSymbolsArriveHaltedAndTellTheirVersion)
{
    runtime::Scheduler::instance().reset();
    std::shared_ptr<runtime::Clip> nested;
    std::shared_ptr<runtime::Clip> hidden;
    // Plays the bundle's part of making symbols. It leaves the inner clips in `nested` and
    // `hidden`, so that the test can look at them after instantiateClip().
    BundleContentAsset bundle(std::monostate{}, [&](const std::string& symbol) -> std::shared_ptr<runtime::Object> {
        if (symbol == "version") {
            auto field = std::make_shared<runtime::TextField>();
            field->setName("versionWrapper");
            field->setText("2.4.1");
            return framed("version", 1, {field});
        }
        nested = framed("nested", 3);
        hidden = framed("hidden", 3);
        auto plain = std::make_shared<runtime::Container>();
        plain->addChild(hidden);
        return framed(symbol, 3, {nested, plain});
    });

    const auto clip = bundle.instantiateClip("intro");
    EXPECT_FALSE(clip->playing());
    EXPECT_FALSE(nested->playing());
    // Halting passes from a clip to the clips directly in it, but not through a plain container,
    // so this one plays on.
    EXPECT_TRUE(hidden->playing());
    // Read from the text field inside the "version" symbol.
    EXPECT_EQ(bundle.getVersion(), "2.4.1");
    // An asset made from nothing gives null rather than an exception.
    EXPECT_EQ(ContentAsset(std::monostate{}).instantiateSubcomponent("intro"), nullptr);
}

TEST(ConsoleTest, CommandsAreFoundWhateverTheirCaseAndTakeQuotedArguments)
{
    Logger logger;
    auto appender = std::make_shared<Lines>();
    logger.registerListener(appender);
    logger.startup();
    Console console(logger);
    std::vector<std::string> arguments;
    console.registerCommand("say", [&](const auto& given) { arguments = given; });
    console.setVersion("1.2");
    console.registerCommand(
        "Version", [](const auto&) {}, "mine");

    console.processLine("   ");
    console.processLine(R"(SAY "two words" 'one')");
    // The quotes hold "two words" together as one argument, and they stay part of it.
    EXPECT_THAT(arguments, ElementsAre(R"("two words")", "'one'"));
    // Cleared so that the count below sees the lines of this help call alone.
    appender->lines.clear();
    console.processLine("help Ve");
    EXPECT_THAT(appender->lines, ::testing::Contains("   Version - mine"));
    // Command lines are indented by three spaces. Exactly one means that "Ve" filtered the list
    // and that "Version" is not listed twice.
    EXPECT_EQ(std::ranges::count_if(appender->lines, [](const auto& line) { return line.starts_with("   "); }), 1);
    console.processLine("nothing");
    EXPECT_EQ(appender->lines.back(), "processLine - No such command 'nothing'!");

    std::vector<std::string> names;
    for (const auto& command : console.getCommandList())
        names.push_back(command.name);
    // Capitals sort before small letters, so "Version" precedes "fps".
    EXPECT_THAT(names, ElementsAre("Version", "fps", "help", "say")) << "one of the two versions, in name order";
}

TEST(ConsoleTest, TheFrameRateShowsOnTopOfTheStage)
{
    runtime::Scheduler::instance().reset();
    headless();
    const auto stage = std::make_shared<runtime::Stage>();
    // The stage is about 2.34 times the design's width and 1.95 times its height; the monitor is
    // expected at the whole factor 2.
    stage->resize(2400, 1500);
    DisplayConfig::init(1024, 768, *stage);
    Logger logger;
    Console console(logger);

    console.processLine("fps");
    // The last child is drawn on top of the others.
    const auto monitor = std::dynamic_pointer_cast<FrameRateMonitor>(stage->children().back());
    ASSERT_TRUE(monitor);
    EXPECT_DOUBLE_EQ(monitor->scaleX(), 2);
    // Forty frames of 30 ms make 1.2 seconds, and 1000 / 30 gives the 33 expected below.
    for (int frame = 0; frame < 40; ++frame) {
        runtime::Scheduler::instance().advance(30);
        stage->runFrame();
    }
    EXPECT_THAT(monitor->reading(), ::testing::StartsWith("33 FPS"));
    // A right reading proves nothing about the screen, so one of the monitor's text fields has to
    // carry the same text.
    const auto shown = std::ranges::find_if(monitor->children(), [&monitor](const auto& child) {
        const auto* field = dynamic_cast<const runtime::TextField*>(child.get());
        return field && field->text() == monitor->reading();
    });
    EXPECT_NE(shown, monitor->children().end());
    // The same command again takes the monitor off the stage.
    console.processLine("fps");
    EXPECT_EQ(monitor->parent(), nullptr);
    DisplayConfig::reset();
}

struct DisplayConfigTest : ::testing::Test {
    DisplayConfigTest() { runtime::Scheduler::instance().reset(); }
    // Runs before the stage member is destroyed, so the configuration is gone before its stage.
    ~DisplayConfigTest() override { DisplayConfig::reset(); }

    /// The resize notifications that the next paint brings.
    int resizesAtPaint(const std::function<void(DisplayConfig&)>& change)
    {
        auto& config = *DisplayConfig::i();
        // Uses up a resize still pending from init() or an earlier change, so that the count
        // covers `change` alone.
        runtime::Node::broadcast(runtime::Event::BEFORE_PAINT);
        int count = 0;
        config.addListener(runtime::Event::RESIZE, stage.get(), [&count] { ++count; });
        change(config);
        runtime::Node::broadcast(runtime::Event::BEFORE_PAINT);
        // The listener refers to the local `count`, so it must be gone before this returns.
        config.removeListeners(stage.get());
        return count;
    }

    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
};

TEST_F(DisplayConfigTest, ShowAllFitsTheDesignAndCentresIt)
{
    stage->resize(1024, 600);
    DisplayConfig::init(1024, 768, *stage);
    auto& config = *DisplayConfig::i();
    const auto& metrics = config.getDisplayMetrics();
    // The tighter side decides: 600 / 768 = 0.78125 against 1024 / 1024 = 1. The design is then
    // 1024 * 0.78125 = 800 wide, which leaves (1024 - 800) / 2 = 112 on the left and nothing
    // above.
    EXPECT_EQ(std::vector({metrics.scaleX, metrics.width, metrics.height, metrics.x, metrics.y}),
              std::vector({0.78125, 800.0, 600.0, 112.0, 0.0}));
    // With nothing changed in between, a second call gives the same object.
    EXPECT_EQ(&config.getDisplayMetrics(), &metrics);
    EXPECT_EQ(config.width(), 1024);

    config.setScaleMode(ScaleMode::NO_SCALE);
    EXPECT_EQ(config.width(), 1024);
    // Unscaled, the size is the stage's own: 600 high, not the design's 768.
    EXPECT_EQ(config.height(), 600);
    DisplayConfig::reset();
    stage->resize(1280, 800);
    // A design width of 0 takes the stage's width, 1280, rather than one worked out from the
    // height.
    DisplayConfig::init(0, 768, *stage);
    EXPECT_EQ(DisplayConfig::i()->movieWidth(), 1280);
}

TEST_F(DisplayConfigTest, ChangesBeforeOnePaintAnnounceOneResize)
{
    DisplayConfig::init(1024, 768, *stage);
    // The mode is SHOW_ALL from the start, so setting it again changes nothing and announces
    // nothing.
    EXPECT_EQ(resizesAtPaint([](auto& config) { config.setScaleMode(ScaleMode::SHOW_ALL); }), 0);
    // Two real changes before one paint are gathered into a single notification.
    EXPECT_EQ(resizesAtPaint([](auto& config) {
                  config.setScaleMode(ScaleMode::NO_SCALE);
                  config.setAlign(Align::TOP_LEFT);
              }),
              1);
}

} // namespace
} // namespace vantorix::testing
