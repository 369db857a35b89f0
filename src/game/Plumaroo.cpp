/*
 * Carries the game from a bare stage to a running lobby. `init` wires the objects, shows the
 * loading view and starts the service resolver; from there each step passes the next one on as its
 * callback: connection check, configuration, sounds, locale, bundles, lobby. The order matters,
 * since later steps use the services, configuration and managers that earlier ones leave behind. A
 * step that cannot go on reports to `fail`, which shows the text on the loading view and tells the
 * caller.
 */
#include "game/Plumaroo.h"

#include "game/AssetManager.h"
#include "game/BackgroundManager.h"
#include "game/EmbeddedContentAsset.h"
#include "game/GameWiring.h"
#include "game/LaunchParameters.h"
#include "game/config/Config.h"
#include "game/layout/LayoutManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/preloader/LoadingViewBase.h"
#include "game/resources/content/BatchLoaderContentManager.h"
#include "game/util/nativeDialog/NativeDialog.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Environment.h"
#include "runtime/services/Request.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ad/AdManager.h"
#include "vantorix/content/ContentManager.h"
#include "vantorix/debug/Console.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/locale/Locale.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/util/ProcessManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

namespace {

// As many as the bundle names below, for slots 0 to 13; `COMPLETE_TRANSACTION`, slot 14, is left
// without a bundle.
constexpr int EMBEDDED_SLOTS = 14;

const vantorix::SoundManager::SoundList START_SOUNDS = {{"button_default_sound", std::nullopt},
                                                        {"alarm", std::nullopt},
                                                        {"word_guessed", std::nullopt},
                                                        {"word_not_guessed", std::nullopt},
                                                        {"default_buy_sound", std::nullopt},
                                                        {"match_over", std::nullopt},
                                                        {"plus_seconds", std::nullopt},
                                                        {"powerup_word_hint", std::nullopt},
                                                        {"powerup_word_lenght", std::nullopt},
                                                        {"powerup_reveal", std::nullopt},
                                                        {"bgm_menu", std::nullopt}};

// The position is the slot number in `AssetManager`: "Tickets" stands at index 4, which is
// `TICKETS`. Reordering the names or inserting one would hand screens the wrong bundle.
const std::vector<std::string> BUNDLE_NAMES = {"UI",
                                               "TopBar",
                                               "ingameUI",
                                               "Maintenance",
                                               "Tickets",
                                               "ResultScreen",
                                               "StoreTutorial",
                                               "NewMatchStart",
                                               "FirstUserExperience",
                                               "Challenge",
                                               "ModeSelector",
                                               "InviteFriends",
                                               "UserExperienceAsyncMode",
                                               "ChallengeLeaderboard"};

} // namespace

// The lobby is made with the bootstrap, before anything of the start.
Plumaroo::Plumaroo() : m_menusManager(std::make_shared<MenusManager>()) {}

Plumaroo::~Plumaroo() = default;

// Answers the ids that wiring rows ask of their owner when this object is passed as the owner: the
// service resolver's row takes "stage" and "extraParameters" from here. An unknown name gives an
// empty value.
vantorix::IOCValue Plumaroo::member(std::string_view name)
{
    if (name == "container")
        return m_container.get();
    if (name == "stage")
        return m_stage;
    if (name == "extraParameters")
        return m_extraParameters;
    return {};
}

void Plumaroo::init(runtime::Stage& stage, std::shared_ptr<runtime::Container> container,
                    const vantorix::XmlElement& iocXML, bool isIOS, vantorix::DoneCallback onComplete,
                    vantorix::ErrorCallback onError)
{
    // Stored before anything is built, because `member` hands these out while the wiring makes
    // objects.
    m_stage = &stage;
    m_container = container;
    m_isIOS = isIOS;
    m_onComplete = std::move(onComplete);
    m_onError = std::move(onError);
    vantorix::ProcessManager::i().start();
    NativeDialog::init("NativeDialog");
    // This catches only what is thrown during `init` itself. Steps that run from a later callback
    // are out of its reach and have to call `fail` themselves.
    try {
        wire(iocXML);
        auto loading = m_iocManager->instantiateObject<LoadingViewBase>("LoadingView");
        if (!loading)
            throw std::runtime_error("The wiring names no loading view");
        // The loading view comes before the content manager and the services, so that a failure in
        // either has a place to show its text.
        LoadingViewBase::init(std::move(loading), runtime::share(stage));
        LoadingViewBase::i()->display();
        vantorix::ContentManager::init(
            m_iocManager->instantiateObject<vantorix::ContentManager>("ContentManager", this));
        // Must precede the service resolver: building it reads `extraParameters` through `member`,
        // which would still be empty.
        auto launch = LaunchParameters::read(runtime::Environment::current().launchParameters);
        m_extraParameters = std::move(launch.extraParameters);
        m_isGuest = launch.isGuest;
        auto locator = m_iocManager->instantiateObject<vantorix::ServiceResolver>("ServiceResolver", this);
        if (!locator)
            throw std::runtime_error("The wiring names no service locator");
        // Registers the resolver first, because the callback passed to its `init` reaches it
        // through `vantorix::services()`.
        vantorix::ServiceResolver::initialize(locator, &stage, m_isIOS);
        locator->init(runtime::bound(this, &Plumaroo::onServiceResolverInitialized));
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void Plumaroo::wire(const vantorix::XmlElement& iocXML)
{
    m_iocManager = std::make_shared<vantorix::IOCManager>();
    // The registry has to be full before `init` asks for its first object, the loading view.
    GameWiring::addClasses(m_iocManager->classes());
    m_iocManager->initWithXML(iocXML);
}

void Plumaroo::onServiceResolverInitialized()
{
    // Adverts are optional: without a manager the start simply goes on.
    if (const auto adverts = vantorix::services().getAdManager()) {
        adverts->cacheInterstitialAd("QX_Match");
        adverts->cacheInterstitialAd("QX_Start");
        adverts->cacheMoreApps();
    }
    // Only the device path checks the connection; the other goes straight to the configuration.
    m_isIOS ? checkConnection() : loadConfig();
}

void Plumaroo::checkConnection()
{
    const std::string page = vantorix::services().applicationData()["directRoot"].toText() + CONNECTION_CHECK_PAGE;
    runtime::fetch(page, runtime::bound(this, &Plumaroo::onConnectionChecked));
}

// Forms a loop with `checkConnection`: each failure shows the dialog, whose button runs the check
// again, without a limit on the tries. Only a good response moves the start on.
void Plumaroo::onConnectionChecked(const runtime::Response& response)
{
    if (response.ok())
        return loadConfig();
    vantorix::services().getLogger().warn(this, "onConnectionChecked", response.error);
    // Every platform offers the retry: without it a desktop start would stay on the loading view for ever.
    NativeDialog::show("Connection Error", "Could not connect to the Internet", "Retry",
                       runtime::bound(this, &Plumaroo::checkConnection));
}

void Plumaroo::loadConfig()
{
    Config::i().init(runtime::bound(this, &Plumaroo::loadSounds), runtime::bound(this, &Plumaroo::fail));
}

void Plumaroo::loadSounds()
{
    const auto sounds = vantorix::services().getSoundManager();
    // Music and effects are needed further on without another check, so a missing manager ends the
    // start here.
    if (!sounds)
        return fail("The game has no sound manager");
    sounds->loadSounds(START_SOUNDS, runtime::bound(this, &Plumaroo::loadLocale));
}

void Plumaroo::loadLocale()
{
    vantorix::Locale::init(*vantorix::ContentManager::i(), runtime::bound(this, &Plumaroo::onLocaleLoaded),
                           runtime::bound(this, &Plumaroo::fail));
    // The locale answers later, so both managers stand before the bundles arrive.
    const auto& layers = vantorix::services().getUIManager()->layerManager();
    m_layoutManager = std::make_unique<LayoutManager>();
    m_popupLayoutManager = std::make_shared<PopupLayoutManager>(*m_iocManager, *layers);
    // The layout manager gets a bare pointer, so `m_popupLayoutManager` must keep the object alive
    // for as long as the pointer is in use.
    m_layoutManager->setPopupLayoutManager(m_popupLayoutManager.get());
}

void Plumaroo::onLocaleLoaded()
{
    loadAssets();
}

void Plumaroo::loadAssets()
{
    // The list repeats one pointer 14 times, so every slot shares one asset: a scale set through
    // one slot holds for all of them.
    if (m_isIOS)
        return onAssetsLoaded(vantorix::ContentAssets(EMBEDDED_SLOTS, std::make_shared<EmbeddedContentAsset>()));
    std::string root = vantorix::services().applicationData()["contentRoot"].toText();
    if (root.empty())
        root = "content";
    std::vector<std::string> urls;
    urls.reserve(BUNDLE_NAMES.size() + 1);
    for (const auto& name : BUNDLE_NAMES)
        urls.push_back(fmt::format("{}/ui/{}.{}", root, name, BatchLoaderContentManager::BUNDLE_EXTENSION));
    // This address comes after the 14 others, at index 14, which is the `COMPLETE_TRANSACTION`
    // slot. With any other root that slot gives null.
    if (root == "content_vorngames")
        urls.push_back(fmt::format("{}/ui/CompleteTransaction.{}", root, BatchLoaderContentManager::BUNDLE_EXTENSION));
    vantorix::ContentManager::i()->loadAssets(
        urls, runtime::bound(this, &Plumaroo::onAssetsLoaded),
        runtime::bound(this, [](double fraction) { LoadingViewBase::i()->setProgress(fraction); }),
        runtime::bound(this, &Plumaroo::fail));
}

void Plumaroo::onAssetsLoaded(const vantorix::ContentAssets& bundles)
{
    // Needs a list of at least three bundles, with none of the first three null.
    vantorix::services().getConsole().setVersion(
        fmt::format("Client version: {}\nui version: {}\ntop bar version: {}\ningame ui version: {}", VERSION,
                    bundles[0]->getVersion(), bundles[1]->getVersion(), bundles[2]->getVersion()));
    AssetManager::init(bundles);
    // The registry must be filled first, as the background takes its bundle from there.
    BackgroundManager::init(*AssetManager::instance()->getAsset(AssetManager::UI_ASSETS));
    startLobby(bundles);
}

// May run more than once: the flag lets only the first call add the key listener, so a key press
// is not handled twice.
void Plumaroo::startLobby(const vantorix::ContentAssets& bundles)
{
    // From the start on: a new player's first guess, before any login, takes the keyboard too.
    if (!std::exchange(m_listensToKeys, true))
        m_stage->addListener(runtime::KeyEvent::KEY_DOWN, this, &Plumaroo::handleKeyDown);
    m_menusManager->init(m_isIOS, runtime::bound(this, &Plumaroo::onMenuInitialized), m_onError, bundles);
}

void Plumaroo::onMenuInitialized()
{
    LoadingViewBase::i()->hide();
    const auto sounds = vantorix::services().getSoundManager();
    // The lobby turns them up when the server tells the player's settings.
    sounds->setMusicVolume(0);
    sounds->setSfxVolume(0);
    // The tune starts silent, so that turning the volume up later is enough to make it heard.
    sounds->playMusic("bgm_menu", true);
    if (m_onComplete)
        m_onComplete();
}

void Plumaroo::handleKeyDown(runtime::KeyEvent& event)
{
    m_menusManager->handleKeyDown(event);
}

// Can be called at any stage of the start, so each receiver is checked first. When the wiring
// names no loading view, for example, neither the resolver nor the view stands yet, and only the
// caller's handler hears of it. It does not stop the step that calls it; the caller has to return,
// as `loadSounds` does.
void Plumaroo::fail(const std::string& text)
{
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().error(this, "init", text);
    if (auto* loading = LoadingViewBase::i())
        loading->display(text);
    if (m_onError)
        m_onError(text);
}

} // namespace game
