/*
 * Builds a single background component, places it on the background layer and refits it to the
 * window at every resize. The component keeps the proportions that it was built with, so it
 * overlaps the window on one axis rather than leaving a gap. The room's picture lives in a child
 * image holder and changes only through fades.
 */
#include "game/BackgroundManager.h"

#include "vantorix/ServiceResolver.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"

namespace game {

namespace {

constexpr int FADE_FRAMES = 15;

std::shared_ptr<BackgroundManager> s_instance;

} // namespace

void BackgroundManager::init(vantorix::ContentAsset& bundle)
{
    if (s_instance)
        return;
    auto manager = std::make_shared<BackgroundManager>();
    const auto& ui = *vantorix::services().getUIManager();
    manager->m_background = ui.factory()->createUIContainer(&bundle, "Background");
    manager->m_imageHolder = manager->m_background->child<vantorix::UIImageHolder>("imageHolder");
    // Measured once, before the first layout changes the size; every later fit relies on this
    // original proportion.
    manager->m_ratio = manager->m_background->width() / manager->m_background->height();
    ui.layerManager()->addComponent(vantorix::UILayers::LAYER_BACKGROUND, manager->m_background.get());
    vantorix::DisplayConfig::i()->addListener(runtime::Event::RESIZE, manager.get(), &BackgroundManager::layout);
    // The listener answers later resizes only, so the first fit is made by hand.
    manager->layout();
    s_instance = std::move(manager);
}

BackgroundManager* BackgroundManager::instance()
{
    return s_instance.get();
}

void BackgroundManager::reset()
{
    s_instance.reset();
}

void BackgroundManager::layout()
{
    // The bands beside a scaled design are background too.
    const runtime::Rect window = vantorix::DisplayConfig::i()->windowArea();
    // A window without height would divide by zero below, so the last size stays until a real one
    // comes.
    if (window.isEmpty())
        return;
    // With a ratio of 1.5, a 1000 by 1000 window gives a 1500 by 1000 background, placed at x =
    // -250 so that both sides overhang equally.
    if (window.width / window.height < m_ratio)
        m_background->setSize(window.height * m_ratio, window.height);
    else
        m_background->setSize(window.width, window.width / m_ratio);
    m_background->setPosition({window.x + (window.width - m_background->width()) / 2,
                               window.y + (window.height - m_background->height()) / 2});
}

void BackgroundManager::setBackgroundImage(const vantorix::UIImageHolder& holder)
{
    m_imageHolder->copyImage(holder);
    m_imageHolder->setAlpha(0);
    m_imageHolder->fadeIn(FADE_FRAMES);
}

void BackgroundManager::removeBackground()
{
    if (m_imageHolder->alpha() <= 0.5)
        return;
    // A picture still fading in, say at 0.7, jumps to full first, so that each fade-out starts
    // from the same value.
    m_imageHolder->setAlpha(1);
    m_imageHolder->fadeOut(FADE_FRAMES);
}

} // namespace game
