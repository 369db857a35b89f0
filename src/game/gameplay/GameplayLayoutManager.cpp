/*
 * Refits the match screen when the display enters or leaves full screen. In full screen it finds
 * the largest area with the normal screen's proportions, centres the match in it and shares the
 * space between the left and right views. Going back restores the positions kept by init and the
 * views' initial layouts. The views are held by reference and must outlive this object.
 */
#include "game/gameplay/GameplayLayoutManager.h"

#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/LeftView.h"
#include "game/gameplay/RightView.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/layout/LayoutManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/display/Container.h"
#include "vantorix/display/DisplayConfig.h"

namespace game {

GameplayLayoutManager::GameplayLayoutManager(GameplayManager& match, LeftView& leftView, RightView& rightView)
    : m_match(match), m_leftView(leftView), m_rightView(rightView)
{
}

GameplayLayoutManager::~GameplayLayoutManager()
{
    // The listeners added in init call into this object, so they are taken off with it; the layout
    // manager itself may already be gone.
    if (auto* layout = LayoutManager::instance())
        layout->removeListeners(this);
}

void GameplayLayoutManager::init(bool mobile)
{
    if (mobile)
        return;
    m_topBarPosition = {0, 0};
    // Taken before any full-screen change moves the panel, since onNormalScreen puts it back here.
    if (const auto& panel = m_leftView.display())
        m_leftPosition = panel->position();
    auto* layout = LayoutManager::instance();
    if (!layout)
        return;
    layout->addListener(LayoutManager::TO_FULL_SCREEN, this, &GameplayLayoutManager::onFullScreen);
    layout->addListener(LayoutManager::TO_NORMAL_SCREEN, this, &GameplayLayoutManager::onNormalScreen);
    m_leftView.toInitialLayout();
    layout->layoutIngame();
}

bool GameplayLayoutManager::screenExists() const
{
    // Checked before either change of layout, because the code after it dereferences both
    // displays.
    return m_match.display() && m_leftView.display();
}

void GameplayLayoutManager::onFullScreen()
{
    const auto* screens = LayoutManager::instance();
    const auto* config = vantorix::DisplayConfig::i();
    if (!screenExists() || !screens || !config)
        return;
    const double displayWidth = config->stageWidth();
    const double displayHeight = config->stageHeight();
    const double ratio = screens->normalScreenRatio();
    double width = displayWidth;
    double height = displayHeight;
    // The stage is filled in one direction and the other follows from the ratio. With a 1920 by
    // 1080 stage and a normal ratio of 4/3 that is not above the full-screen one, the width
    // becomes 1440 and the corner (240, 0).
    if (ratio > screens->fullScreenRatio())
        height = width / ratio;
    else
        width = height * ratio;
    const runtime::Point corner{(displayWidth - width) / 2, (displayHeight - height) / 2};
    m_match.display()->setPosition(corner);
    TopBarView* topBar = m_rightView.topBarView();
    if (topBar)
        topBar->setOffset(corner);
    layout(static_cast<int>(width), static_cast<int>(height));
    // The bar switches mode only after layout has read its height, so the views are placed by the
    // height it had before.
    if (topBar)
        topBar->handleToFullScreenMode();
}

void GameplayLayoutManager::layout(int width, int height)
{
    const TopBarView* topBar = m_rightView.topBarView();
    const double topBarHeight = topBar && topBar->display() ? topBar->height() : 0;
    const double toolsHeight = m_rightView.toolsView() ? m_rightView.toolsView()->height() : 0;
    const double canvasHeight = height - (topBarHeight + toolsHeight + 2 * MARGIN);
    const auto& panel = *m_leftView.display();
    m_leftView.setPosicion(static_cast<int>(panel.x()), static_cast<int>(topBarHeight + MARGIN));
    // The left panel ends level with the bottom edge. With height 1080, a bar of 80 and tools of
    // 100, the canvas gets 860 and the panel 980, starting at 100.
    m_leftView.setSize(static_cast<int>(m_leftView.size().x), static_cast<int>(canvasHeight + MARGIN + toolsHeight));
    const double leftWidth = m_leftView.size().x;
    m_rightView.setPosition({leftWidth, 0});
    m_rightView.setSize(static_cast<int>(width - leftWidth), height);
}

void GameplayLayoutManager::onNormalScreen()
{
    if (!screenExists())
        return;
    m_match.display()->setPosition({0, 0});
    TopBarView* topBar = m_rightView.topBarView();
    if (topBar)
        topBar->setOffset({0, 0});
    m_leftView.setPosicion(static_cast<int>(m_leftPosition.x), static_cast<int>(m_leftPosition.y));
    m_leftView.toInitialLayout();
    // The left view has its initial size again by now, so its width gives the right view's
    // starting point.
    m_rightView.setPosition({m_leftView.size().x, 0});
    if (topBar) {
        topBar->setPosition(m_topBarPosition.x, m_topBarPosition.y);
        topBar->handleToNormalScreenMode();
    }
    m_rightView.toInitialLayout();
}

} // namespace game
