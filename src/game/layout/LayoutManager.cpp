/*
 * Carries a change of screen mode through in two steps. The display's FULL_SCREEN event reaches
 * changeScreenMode, which sets scaling and alignment and then waits for a RESIZE. Only that resize
 * makes resizeHandler dispatch the layout event and realign the popups, so listeners run once the
 * display has its new size.
 */
#include "game/layout/LayoutManager.h"

#include "game/layout/PopupLayoutManager.h"
#include "vantorix/display/DisplayConfig.h"

namespace game {

namespace {

LayoutManager* s_instance = nullptr;

vantorix::DisplayConfig& display()
{
    return *vantorix::DisplayConfig::i();
}

bool fullScreen()
{
    return display().displayState() != vantorix::DisplayState::NORMAL;
}

} // namespace

// The ratios read the size members, which works because those are declared, and so initialised,
// first. A full screen height of 0 gives a ratio of 0 instead of a division by zero.
LayoutManager::LayoutManager()
    : m_widthNormal(display().movieWidth()),
      m_heightNomal(display().movieHeight()),
      m_widthFull(display().fullScreenWidth()),
      m_heightFull(display().fullScreenHeight()),
      m_normalScreenRatio(static_cast<double>(m_widthNormal) / m_heightNomal),
      m_fullScreenRatio(m_heightFull ? static_cast<double>(m_widthFull) / m_heightFull : 0)
{
    s_instance = this;
    display().addListener(runtime::Event::FULL_SCREEN, this, &LayoutManager::changeScreenMode);
}

LayoutManager::~LayoutManager()
{
    if (s_instance == this)
        s_instance = nullptr;
}

LayoutManager* LayoutManager::instance()
{
    return s_instance;
}

void LayoutManager::changeScreenModeHandler()
{
    display().setDisplayState(fullScreen() ? vantorix::DisplayState::NORMAL : vantorix::DisplayState::FULL_SCREEN);
}

void LayoutManager::layoutIngame()
{
    if (fullScreen())
        dispatch(runtime::Event(TO_FULL_SCREEN));
}

void LayoutManager::changeScreenMode()
{
    // A FULL_SCREEN event in the normal display does nothing unless the full screen was entered
    // through here before.
    if (fullScreen())
        changeToFullScreenHandle();
    else if (m_onFullScreen)
        changeToNormalScreenHandle();
}

void LayoutManager::changeToFullScreenHandle()
{
    display().addListener(runtime::Event::RESIZE, this, &LayoutManager::resizeHandler);
    display().setScaleMode(vantorix::ScaleMode::NO_SCALE);
    display().setAlign(vantorix::Align::TOP_LEFT);
    m_onFullScreen = true;
}

void LayoutManager::changeToNormalScreenHandle()
{
    display().addListener(runtime::Event::RESIZE, this, &LayoutManager::resizeHandler);
    display().setScaleMode(vantorix::ScaleMode::SHOW_ALL);
    display().setAlign(vantorix::Align::CENTER);
    m_onFullScreen = false;
}

void LayoutManager::resizeHandler()
{
    // The listener serves one resize per mode change; later resizes announce nothing until the
    // mode changes again.
    display().removeListener(runtime::Event::RESIZE, this, &LayoutManager::resizeHandler);
    // The mode is read afresh, so the event matches the display as it is now, even if it switched
    // again while waiting.
    const bool full = fullScreen();
    dispatch(runtime::Event(full ? TO_FULL_SCREEN : TO_NORMAL_SCREEN));
    if (auto* popups = m_popupLayoutManager.get())
        full ? popups->handleFullScreen() : popups->handleNormalScreen();
}

} // namespace game
