#include "runtime/core/Scheduler.h"
#include "runtime/sound/Sound.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/sounds/SoundFactory.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/util/TimeSpan.h"
#include "vantorix/util/XmlElement.h"

#include <gmock/gmock.h>

namespace vantorix {
namespace {

TEST(DecimalFormatTest, FillsZerosOrGroupsEveryDigitInThrees)
{
    const std::vector<std::tuple<std::string, double, std::string>> cases{
        {"00", 0, "00"},
        {"00", 5, "05"},
        {"00", 123, "123"},
        {"00", 7.25, "07.25"},
        {"###,###,###", 0, "0"},
        {"###,###,###", 1000, "1,000"},
        {"###,###,###", 1234.5, "1,234.5"},
        {"###,###,###", -1234, "-1,234"},
        {"###,###,###", 999999999, "999,999,999"},
        {"###,###,###", 1234567890, "1,234,567,890"},
        {"###,###,###", -123456, "-123,456"},
        {"###,###,###", -123456789, "-123,456,789"},
    };
    for (const auto& [pattern, number, text] : cases)
        EXPECT_EQ(DecimalFormat(pattern).format(number), text) << pattern << " " << number;
}

TEST(TimeSpanTest, SplitsIntoPartsThatKeepTheSign)
{
    const TimeSpan span(90'061'000.0);
    EXPECT_EQ(std::vector({span.days(), span.hours(), span.minutes(), span.seconds()}),
              std::vector({1.0, 1.0, 1.0, 1.0}));
    EXPECT_DOUBLE_EQ(TimeSpan(1500.5).milliseconds(), 1501);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 0, 1.5).milliseconds(), 1500);
    EXPECT_DOUBLE_EQ(TimeSpan(-1500.0).seconds(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan(-1500.0).duration().milliseconds(), 1500);
    EXPECT_DOUBLE_EQ(TimeSpan::fromDays(2).milliseconds(), 172'800'000);
}

struct Collected : ILogAppender {
    void addLogMessage(const std::string& type, const std::string&, const std::string& message) override
    {
        entries.push_back(type + " " + message);
    }
    std::vector<std::string> entries;
};

TEST(LoggerTest, KeepsOnlyTheLatestEntriesUntilItStarts)
{
    Logger logger;
    auto appender = std::make_shared<Collected>();
    logger.registerListener(appender);
    for (std::size_t entry = 0; entry < Logger::MAX_PENDING_ENTRIES + 10; ++entry)
        logger.info(nullptr, "send", std::to_string(entry));
    EXPECT_THAT(appender->entries, ::testing::IsEmpty());

    logger.startup();
    ASSERT_EQ(appender->entries.size(), Logger::MAX_PENDING_ENTRIES);
    EXPECT_EQ(appender->entries.front(), "INFO send - 10");
    logger.error(nullptr, "onError", "late");
    EXPECT_EQ(appender->entries.back(), "ERROR onError - late");
}

/// Makes every sound with an empty address, the way the embedded factory does.
struct Tones : SoundFactory {
    bool isCompatible(const std::optional<std::string>& url) const override { return !url || url->empty(); }
    void createSound(SoundData data, std::function<void(const SoundData&)> onCreated) override
    {
        data.sound = std::make_shared<runtime::Sound>(data.name, runtime::Sound::Samples(441, 100));
        onCreated(data);
    }
};

TEST(SoundManagerTest, ExclusiveMusicForgetsTheRestAndPausedMusicComesBack)
{
    runtime::Scheduler::instance().reset();
    SoundManager sounds;
    sounds.addFactory(std::make_shared<Tones>());
    bool done = false;
    sounds.loadSounds({{"bgm_menu", ""}, {"alarm", ""}, {"roomBGM_1", std::nullopt}}, [&] { done = true; });
    EXPECT_TRUE(done);
    sounds.loadSound("remote", "http://example.invalid/a.mp3", [] { ADD_FAILURE(); });
    EXPECT_FALSE(sounds.soundExists("remote"));

    sounds.playMusic("bgm_menu", false);
    sounds.playMusic("alarm", false);
    sounds.stopMusic("alarm");
    sounds.stopAllMusic();
    sounds.playAllMusic();
    EXPECT_TRUE(sounds.musicPlaying("bgm_menu"));
    EXPECT_FALSE(sounds.musicPlaying("alarm"));

    sounds.playMusic("roomBGM_1", true);
    sounds.stopAllMusic();
    sounds.playAllMusic();
    EXPECT_FALSE(sounds.musicPlaying("bgm_menu"));
    EXPECT_TRUE(sounds.musicPlaying("roomBGM_1"));
}

TEST(SoundManagerTest, AWiringWithoutFactoriesLoadsNothing)
{
    IOCManager ioc;
    SoundManager sounds;
    sounds.init(ioc);
    bool loaded = false;
    sounds.loadSound("bgm_menu", "", [&] { loaded = true; });
    EXPECT_FALSE(loaded);
}

TEST(WiringFileTest, AMalformedConfigurationGivesItsErrorAndAddsNothing)
{
    IOCManager ioc;
    EXPECT_THROW(XmlElement::parse("<wiring><register interfaceName=\"A\"", "wiring.xml"), std::runtime_error);
    EXPECT_THROW(ioc.initWithXML(XmlElement::parse(R"(<wiring>
        <register interfaceName="UIButton" className="vantorix.DisplayUIButton"/>
        <register interfaceName="UILabel"/></wiring>)")),
                 std::runtime_error);
    EXPECT_EQ(ioc.getInterfaceClass("UIButton"), nullptr);
}

} // namespace
} // namespace vantorix
