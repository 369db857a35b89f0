/*
 * Starts the game in several ways and checks how far it gets: with a wiring that lacks a service
 * locator, from Main on a stage that is too narrow, and on the browser path with a bundle that
 * does not load. Errors reach both a callback and the loading view, and the tests compare the two.
 * One test builds objects straight from the game's own wiring. The loading view, the service
 * locator and several managers are shared by the whole process, so each start is followed by
 * resets that keep it from leaking into the next test.
 */
#include "game/AssetManager.h"
#include "game/GameWiring.h"
#include "game/Main.h"
#include "game/Plumaroo.h"
#include "game/Services/Resources/DeviceServices.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/menus/ioslogin/GuestLoginDialogs.h"
#include "game/menus/preloader/LoadingViewiPad.h"
#include "game/resources/sounds/EmbeddedSoundFactory.h"
#include "game/shell/ShellFixture.h"
#include "game/util/nativeDialog/NativeDialog.h"
#include "runtime/services/Environment.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/ContentManager.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/locale/Locale.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/util/ProcessManager.h"
#include "vantorix/util/XmlElement.h"

namespace game {
namespace {

using StartUpTest = testing::ShellFixture;

TEST_F(StartUpTest, AStartThatCannotBuildItsServicesSaysWhyOnTheLoadingView)
{
    const auto plumaroo = std::make_shared<Plumaroo>();
    std::vector<std::string> errors;
    // The wiring names a loading view and a content manager but no service locator. The view can
    // therefore be built and show the error that stops the start.
    const auto wiring = vantorix::XmlElement::parse(R"(<wiring>
      <object interfaceName="LoadingView" className="game.LoadingViewiPad"/>
      <object interfaceName="ContentManager" className="game.BatchLoaderContentManager"/>
    </wiring>)");
    plumaroo->init(*stage, stage, wiring, true, nullptr, [&](const std::string& text) { errors.push_back(text); });

    EXPECT_THAT(errors, ::testing::ElementsAre("The wiring names no service locator"));
    // The cast checks two things at once: that a view is up, and that it is the class named in the
    // wiring.
    const auto* view = dynamic_cast<LoadingViewiPad*>(LoadingViewBase::i());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->message(), "The wiring names no service locator");
    // The last child is drawn on top, so nothing covers the message.
    EXPECT_EQ(stage->children().back()->name(), "loadingView");
    LoadingViewBase::reset();
}

using MainTest = vantorix::testing::ToolkitFixture;

TEST_F(MainTest, WaitsForAStageWiderThanTallBeforeItStarts)
{
    auto& environment = runtime::Environment::current();
    environment = {.serverUrl = "http://127.0.0.1:1", .profileFolder = ::testing::TempDir() + "main-test"};
    stage->resize(600, 800);
    stage->addChild(std::make_shared<Main>());
    // A square stage is still not wider than tall, so neither the view nor the services may exist
    // yet; the resize to 1024 by 768 is what sets the start going.
    stage->resize(700, 700);
    EXPECT_EQ(LoadingViewBase::i(), nullptr);
    EXPECT_EQ(vantorix::ServiceResolver::current(), nullptr);

    stage->resize(1024, 768);
    ASSERT_NE(LoadingViewBase::i(), nullptr);
    EXPECT_EQ(stage->children().back()->name(), "loadingView");
    // With no server the start stops at the check of the connection, which also lets the request end.
    EXPECT_TRUE(vantorix::testing::headless().runUntil([] { return NativeDialog::isOpen(); }));

    // Main has filled all of these shared places by itself, so they are emptied by hand, down to
    // the environment set above.
    LoadingViewBase::reset();
    vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
    vantorix::ContentManager::init(nullptr);
    vantorix::DisplayConfig::reset();
    vantorix::ProcessManager::reset();
    DeviceServices::current() = {};
    environment = {};
}

TEST(GameWiringTest, BuildsWhatTheStartAndTheLoginAskFor)
{
    vantorix::IOCManager wiring;
    GameWiring::addClasses(wiring.classes());
    wiring.initWithXML(vantorix::XmlElement::parse(GameWiring::configuration()));
    // Each name must be known to both the class list and the configuration; a mismatch shows up
    // here under its own name rather than in the middle of a start.
    for (const auto* name : {"LoadingView", "ContentManager", "NativeDialog", "LoginDialogs", "UIRectangle",
                             "NotificationManager", "PayManager"})
        EXPECT_TRUE(wiring.instantiateObject(name)) << name;
    const auto login = wiring.instantiateObject<PIOIOSLoginManager>("GameLoginManager");
    ASSERT_TRUE(login);
    // The wiring has to give the login manager its dialogs as a property, so the cast fails both
    // for missing dialogs and for those of another class.
    EXPECT_TRUE(std::dynamic_pointer_cast<GuestLoginDialogs>(login->dialogs())) << "the guest form is the game's own";
    const auto factories = wiring.getInstantiatedProperties("SoundManager");
    ASSERT_TRUE(factories);
    ASSERT_EQ(factories->size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<EmbeddedSoundFactory>(factories->front().second));
}

TEST_F(StartUpTest, OnTheBrowserPathABundleThatDoesNotLoadIsShownAndTheGameRunsOn)
{
    const auto plumaroo = std::make_shared<Plumaroo>();
    std::vector<std::string> errors;
    // The false stands where the first test passes true and selects the browser path. The full
    // configuration is used, so the start gets past its services and on to loading files.
    plumaroo->init(*stage, stage, vantorix::XmlElement::parse(GameWiring::configuration()), false, nullptr,
                   [&](const std::string& text) { errors.push_back(text); });
    // Files answer on the scheduler, so the chain walks as time does.
    for (int step = 0; step < 200 && errors.empty(); ++step)
        runtime::Scheduler::instance().advance(10);

    // The loop ran for at most 200 steps of 10 and stopped at the first error, so a chain that
    // never reports fails here instead of hanging.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("/ui/UI.bundle"));
    const auto* view = dynamic_cast<LoadingViewiPad*>(LoadingViewBase::i());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->message(), errors[0]);
    EXPECT_EQ(AssetManager::instance(), nullptr) << "no slot is filled";
    // The sound is registered by a step that precedes the failing bundle, which shows that the
    // failure keeps what was already set up.
    EXPECT_TRUE(vantorix::services().getSoundManager()->soundExists("bgm_menu")) << "the steps before it ran";
    LoadingViewBase::reset();
    vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
    vantorix::Locale::reset();
    vantorix::ContentManager::init(nullptr);
}

} // namespace
} // namespace game
