/*
 * Starts the game in two steps. Joining the stage installs the device and the display
 * configuration, and the first landscape window then parses the wiring and hands control to
 * `Plumaroo`. Beside that, the music follows the window: it stops on deactivation and plays again
 * on activation.
 */
#include "game/Main.h"

#include "game/GameWiring.h"
#include "game/Plumaroo.h"
#include "game/Services/Resources/Desktop/DesktopDevice.h"
#include "providers/dialogs/DialogHost.h"
#include "runtime/display/Stage.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/util/XmlElement.h"

#include <fmt/core.h>

namespace game {

namespace {

// Null while no resolver stands: the activation listeners are set before `Plumaroo` makes one, so
// such an event may come too early for any sound.
std::shared_ptr<vantorix::SoundManager> soundManager()
{
    auto* services = vantorix::ServiceResolver::current();
    return services ? services->getSoundManager() : nullptr;
}

} // namespace

Main::Main() : m_iocConfigFile(GameWiring::configuration()), m_plumaroo(std::make_shared<Plumaroo>())
{
    addListener(runtime::Event::ADDED_TO_STAGE, this, &Main::init);
}

Main::~Main() = default;

void Main::init()
{
    // Joining the stage a second time must not install the device or add the listeners again.
    if (std::exchange(m_initialized, true))
        return;
    runtime::Stage& stage = *this->stage();
    m_device = DesktopDevice::install(stage);
    vantorix::DisplayConfig::init(DESIGN_WIDTH, DESIGN_HEIGHT, stage);
    m_waitsForLandscape = true;
    vantorix::DisplayConfig::i()->addListener(runtime::Event::RESIZE, this, &Main::onResize);
    stage.addListener(runtime::Event::ACTIVATE, this, &Main::onActivate);
    stage.addListener(runtime::Event::DEACTIVATE, this, &Main::onDeactivate);
    // The window has its size before the game is on it, so the first look cannot wait for a resize.
    onResize();
}

void Main::onResize()
{
    // A design-shaped window of 1024 by 768 has a ratio of about 1.33 and starts the game; a
    // square one, at exactly 1, goes on waiting.
    if (!m_waitsForLandscape || vantorix::DisplayConfig::i()->stageRatio() <= 1)
        return;
    // Cleared before the start below, so that a further resize cannot start the game twice.
    m_waitsForLandscape = false;
    vantorix::DisplayConfig::i()->removeListener(runtime::Event::RESIZE, this, &Main::onResize);
    const auto wiring = vantorix::XmlElement::parse(m_iocConfigFile, "the game's wiring");
    // The `true` is `isIOS`: it makes the start check the connection first and take its bundles
    // from inside the program.
    m_plumaroo->init(*stage(), runtime::share(*this), wiring, true, runtime::bound(this, &Main::gameInitialized),
                     runtime::bound(this, &Main::gameInitializationError));
}

void Main::onActivate()
{
    if (const auto sounds = soundManager())
        sounds->playAllMusic();
}

void Main::onDeactivate()
{
    if (const auto sounds = soundManager())
        sounds->stopAllMusic();
}

void Main::gameInitializationError(const std::string& text)
{
    // The loading view shows the text; the program runs on for the player to read it.
    fmt::print(stderr, "The game could not start: {}\n", text);
}

} // namespace game
