/*
 * Puts the embedded loading picture on the parent, fitted to the stage, and keeps its message and
 * bar current. `display` fits, attaches and resets it, and `hide` undoes the attachment.
 */
#include "game/menus/preloader/LoadingViewiPad.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr runtime::Rgb PAPER = 0xFFF8EC;

} // namespace

LoadingViewiPad::LoadingViewiPad()
{
    m_loadingMC = runtime::Bundle::embedded().instantiate("loadingScreen");
    m_loadingMC->setName("loadingView");
    // The message and the bar are null if the picture lacks them or has another type there, so
    // later uses test them first.
    m_message = std::dynamic_pointer_cast<runtime::TextField>(m_loadingMC->childNamed("loadingMessage"));
    m_bar = std::dynamic_pointer_cast<runtime::Clip>(m_loadingMC->childNamed("loadingBar"));
    if (const auto version = m_loadingMC->childNamed("version"))
        version->setColorTransform(runtime::ColorTransform::tint(PAPER));
}

LoadingViewiPad::~LoadingViewiPad() = default;

void LoadingViewiPad::display(const std::optional<std::string>& message)
{
    fit();
    if (message && !message->empty() && m_message)
        m_message->setText(*message);
    if (m_parent) {
        m_parent->addChild(m_loadingMC);
        // A window may change its shape while the game loads.
        m_parent->addListener(runtime::Event::RESIZE, this, &LoadingViewiPad::fit);
    }
    // Zero also hides the bar, so each display starts without one until progress is reported.
    setProgress(0);
    if (m_bar)
        m_bar->gotoAndStop(1);
}

void LoadingViewiPad::fit()
{
    auto* stage = m_parent ? m_parent->stage() : nullptr;
    if (!stage)
        return;
    // The art runs wider than the design, so that a wide stage shows no edge; its height sets the scale.
    const runtime::Rect own = m_loadingMC->bounds();
    const double scale = stage->stageHeight() / own.height;
    m_loadingMC->setScale(scale, scale);
    // Centres the scaled art and takes out its own offset. On a 1000 by 800 stage, art 1000 by 400
    // that starts at x = -50 gets scale 2 and x = -500 + 100 = -400, so it overhangs by 500 on
    // either side.
    m_loadingMC->setPosition({(stage->stageWidth() - own.width * scale) / 2 - own.x * scale,
                              (stage->stageHeight() - own.height * scale) / 2 - own.y * scale});
}

void LoadingViewiPad::hide()
{
    if (!m_parent)
        return;
    m_parent->removeListener(runtime::Event::RESIZE, this, &LoadingViewiPad::fit);
    // Removed only while it is still this parent's child.
    if (m_loadingMC->parent() == m_parent.get())
        m_parent->removeChild(*m_loadingMC);
}

void LoadingViewiPad::setProgress(double fraction)
{
    if (!m_bar)
        return;
    m_bar->setVisible(fraction != 0);
    // Progress maps to frames by hundredths: 0.255 gives frame 25, and 0.004 rounds down to 0 and
    // is raised to 1, the first frame.
    m_bar->gotoAndStop(std::max(1, static_cast<int>(std::floor(fraction * 100))));
}

std::string LoadingViewiPad::message() const
{
    return m_message ? m_message->text() : std::string();
}

} // namespace game
