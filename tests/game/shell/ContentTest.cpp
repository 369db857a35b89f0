/*
 * Covers the way from an address to something on screen: the batch loader, encoded sounds, the
 * asset slots, the background and the loading view. The loader tests pump an event loop, because
 * results arrive only after the loading call has returned. The screen tests resize the stage and
 * check where content lands. The asset manager, background and loading view are shared singletons,
 * so their fixture resets them after each test.
 */
#include "game/AssetManager.h"
#include "game/BackgroundManager.h"
#include "game/EmbeddedContentAsset.h"
#include "game/menus/preloader/LoadingViewiPad.h"
#include "game/resources/content/BatchLoaderContentManager.h"
#include "game/resources/content/EncodedSound.h"
#include "game/shell/ShellFixture.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/paint/Surface.h"
#include "support/TemporaryProfile.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/display/DisplayUIFactory.h"
#include "vantorix/util/XmlElement.h"

#include <fstream>

namespace game {
namespace {

using ::testing::ElementsAre;

TEST(BatchLoaderTest, LoadsEachKindInAddressOrderAndFailsOnce)
{
    runtime::HeadlessLoop loop;
    BatchLoaderContentManager loader;
    std::vector<double> progress;
    vantorix::ContentAssets loaded;
    loader.loadAssets(
        {"content/avatar/male.jpg", "content_mobile_ios/config.xml"},
        [&](const vantorix::ContentAssets& assets) { loaded = assets; },
        [&](double fraction) { progress.push_back(fraction); }, nullptr);
    // Callers can rely on the callbacks running later from the loop, so they may finish their own
    // setup after the call.
    EXPECT_TRUE(loaded.empty()) << "never inside the call";
    ASSERT_TRUE(loop.runUntil([&] { return !loaded.empty(); }, 10'000));
    // Progress is the share of finished addresses: 1 of 2, then 2 of 2.
    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    // Results stand in the order of the addresses, with the picture at index 0 and the XML at 1.
    EXPECT_GT(loaded[0]->picture()->width(), 0);
    EXPECT_EQ(loaded[1]->xml()->childText("deployment-type"), "development");

    std::vector<std::string> errors;
    // Two of the addresses cannot be loaded, yet the batch must report one error, for the first of
    // them, and never complete.
    loader.loadAssets(
        {"content/config.xml", "content/nothing.xml", "content/neither.png"},
        [&](const vantorix::ContentAssets&) { errors.push_back("completed"); }, nullptr,
        [&](const std::string& error) { errors.push_back(error); });
    // The condition is never true, so the loop runs its full time and a second error or a late
    // completion would be caught.
    loop.runUntil([] { return false; }, 300);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr(":content/nothing.xml"));

    // The extension is everything after the last dot, with case and query string kept, so
    // "mp3?v=2" and "PNG" are both unknown. An address without a dot is reported whole.
    for (const auto& [url, extension] : std::vector<std::pair<std::string, std::string>>{
             {"content/music.mp3?v=2", "mp3?v=2"}, {"content/a.PNG", "PNG"}, {"content/README", "content/README"}}) {
        try {
            // An unknown kind throws straight from the call instead of going to the error
            // callback, which is null here.
            loader.loadAsset(url, nullptr, nullptr, nullptr);
            ADD_FAILURE() << "an unknown kind loads: " << url;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "Unknow extension: " + extension);
        }
    }
}

struct SoundFileTest : support::TemporaryProfile {};

TEST_F(SoundFileTest, ASoundFileLoadsAsItsBytesUnderItsName)
{
    // Addresses are resolved against the install folder, so pointing it at the temporary profile
    // lets the loader find the file written below.
    runtime::Environment::current().installFolder = m_folder;
    std::filesystem::create_directories(m_folder + "/music");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before loading begins. They are not real audio, so the test passes only if the loader keeps
    // them undecoded.
    std::ofstream(m_folder + "/music/theme.mp3") << "ID3 encoded";
    BatchLoaderContentManager loader;
    std::shared_ptr<vantorix::ContentAsset> loaded;
    loader.loadAsset(
        "music/theme.mp3", [&](const auto& asset) { loaded = asset; }, nullptr, nullptr);
    waitUntil([&] { return loaded != nullptr; });
    // The content is a variant, and get_if yields null when it holds another kind, which the
    // assertion reports before the pointer is used.
    const auto* content = std::get_if<std::shared_ptr<runtime::Object>>(&loaded->content());
    ASSERT_NE(content, nullptr);
    const auto sound = std::dynamic_pointer_cast<EncodedSound>(*content);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->name(), "theme");
    EXPECT_EQ(sound->bytes(), "ID3 encoded");
    EXPECT_EQ(loaded->instantiateSubcomponent("anything"), nullptr);
}

struct ScreensTest : testing::ScreenFixture {
    ~ScreensTest() override
    {
        // This runs before the base fixture is torn down, so no singleton carries views or assets
        // into the next test.
        BackgroundManager::reset();
        AssetManager::reset();
        LoadingViewBase::reset();
    }
};

TEST_F(ScreensTest, EverySlotOfADeviceHoldsTheEmbeddedBundle)
{
    const auto embedded = std::make_shared<EmbeddedContentAsset>();
    // All 14 slots share one bundle, so a lookup by slot must give back this same object.
    AssetManager::init(vantorix::ContentAssets(14, embedded));
    EXPECT_EQ(AssetManager::instance()->getAsset(AssetManager::CHALLENGE_LEADERBOARD_ASSETS), embedded);
    // This identifier has no asset, and the lookup answers null instead of throwing.
    EXPECT_EQ(AssetManager::instance()->getAsset(AssetManager::COMPLETE_TRANSACTION), nullptr);
    EXPECT_FALSE(embedded->getVersion().empty());

    const auto screen = embedded->instantiateClip("loadingScreen");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->playing());
    EXPECT_THROW(embedded->instantiateSubcomponent("noSuchSymbol"), runtime::BundleError);
}

TEST_F(ScreensTest, TheBackgroundCoversTheWindowAtAnyShape)
{
    BackgroundManager::init(*std::make_shared<EmbeddedContentAsset>());
    const auto& background = *BackgroundManager::instance()->background();
    const auto onStage = [&] { return background.content()->bounds(background.content()->globalMatrix()); };
    EXPECT_EQ(onStage(), (runtime::Rect{0, 0, 1024, 768}));

    // Wider than the design, which stands scaled in the middle: the bands beside it are covered, cut evenly above
    // and below.
    stage->resize(2560, 1440);
    EXPECT_DOUBLE_EQ(onStage().x, 0);
    EXPECT_DOUBLE_EQ(onStage().width, 2560);
    // At a width of 2560 the 4:3 picture is 1920 high. The 480 beyond the window are split evenly,
    // which puts the top at -240.
    EXPECT_DOUBLE_EQ(onStage().y, -(2560 * 0.75 - 1440) / 2);

    vantorix::DisplayConfig::i()->setScaleMode(vantorix::ScaleMode::NO_SCALE);
    stage->resize(2000, 500);
    // Without scaling the same rule holds: a width of 2000 gives a height of 1500, and the surplus
    // of 1000 puts the top at -500.
    EXPECT_EQ(onStage(), (runtime::Rect{0, -500, 2000, 1500}));

    // A second init is ignored, so references to the first background stay valid.
    BackgroundManager::init(*std::make_shared<EmbeddedContentAsset>());
    EXPECT_EQ(BackgroundManager::instance()->background().get(), &background) << "the first stays";
}

TEST_F(ScreensTest, TheLoadingViewKeepsItsMessageShowsProgressAndOffersAReload)
{
    auto view = std::make_shared<LoadingViewiPad>();
    LoadingViewBase::init(view, stage);
    view->display("Connecting...");
    // Without an argument the view is shown again and keeps its last message.
    view->display();
    EXPECT_EQ(view->message(), "Connecting...");
    const auto clip = std::static_pointer_cast<runtime::Clip>(stage->children().back());
    EXPECT_EQ(clip->name(), "loadingView");
    EXPECT_DOUBLE_EQ(clip->height(), 768);
    stage->resize(2000, 500);
    EXPECT_DOUBLE_EQ(clip->height(), 500) << "it follows the window";
    // The clip's own x of 1024 must land on 1000, half of the new window width.
    EXPECT_DOUBLE_EQ(clip->localToGlobal({1024, 0}).x, 1000) << "centred";

    const auto bar = std::static_pointer_cast<runtime::Clip>(clip->childNamed("loadingBar"));
    // The frame is the fraction in hundredths, so 0.5 gives frame 50. A fraction of 0.005 would
    // fall below the first frame and is held at 1.
    for (const auto& [fraction, frame] : std::vector<std::pair<double, int>>{{0.5, 50}, {1, 100}, {0.005, 1}}) {
        view->setProgress(fraction);
        EXPECT_TRUE(bar->visible()) << fraction;
        EXPECT_EQ(bar->currentFrame(), frame) << fraction;
    }
    view->setProgress(0);
    EXPECT_FALSE(bar->visible());

    std::vector<std::string> reloads;
    view->showConnectionTimeOut([&] { reloads.push_back("first"); });
    // Neither of these two callbacks may run, since the wait button closes the panel without
    // reloading.
    view->showConnectionTimeOut([&] { reloads.push_back("second"); });
    const auto panel = std::static_pointer_cast<runtime::Container>(clip->childNamed("connectionTimeOut"));
    const auto press = [&](const char* name) {
        const auto button = panel->childNamed(name);
        // The button's point is turned into stage coordinates because the clip has been scaled and
        // moved by the resize.
        click(button->localToGlobal({button->contentBounds().width / 2 + 20, 20}));
    };
    press("waitBtn");
    EXPECT_FALSE(view->connectionTimeOutShown());
    view->showConnectionTimeOut([&] { reloads.push_back("third"); });
    press("reloadBtn");
    // The first press uses up the callback, so a second one must not start another reload.
    press("reloadBtn");
    EXPECT_THAT(reloads, ElementsAre("third"));

    view->hide();
    // Hiding a view that is already hidden has to do nothing.
    view->hide();
    EXPECT_NE(stage->children().back(), clip);
}

} // namespace
} // namespace game
