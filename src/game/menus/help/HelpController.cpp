/*
 * Walks the player through the pages named in SCREENS, one popup at a time. show() resets the
 * position, and open() closes the page on screen, puts up the one at m_next and moves m_next on.
 * The continue callback therefore just calls open() again.
 */
#include "game/menus/help/HelpController.h"

#include "game/layout/PopupLayoutManager.h"
#include "game/menus/help/HelpView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void HelpController::show()
{
    // A page that a newer modal popup or a teardown swept off the screen no longer counts as open.
    if (m_view && m_view->isOnLayer())
        return;
    m_next = 0;
    open();
}

void HelpController::open()
{
    // Closed before the range check: once "credits" is up, m_next is 4, the size of SCREENS, so a
    // further open() takes that page down and shows nothing new.
    close();
    auto* popups = PopupLayoutManager::instance();
    if (m_next >= SCREENS.size() || !popups || !m_asset)
        return;
    auto page = vantorix::services().getUIManager()->factory()->create<vantorix::UIMovie>(
        vantorix::UIMovie::INTERFACE, m_asset.get(), std::string(SCREENS[m_next]));
    m_view = popups->createPopup<HelpView>(nullptr, page, PopupLayoutManager::ALIGN_CENTER_CENTER, true, false,
                                           PopupLayoutManager::POPUP_LAYER_7);
    m_view->setCallbacks(runtime::bound(this, [this](const runtime::Event&) { open(); }),
                         runtime::bound(this, [this](const runtime::Event&) { close(); }));
    ++m_next;
}

void HelpController::close()
{
    PopupLayoutManager::close(m_view);
}

void HelpController::destroy()
{
    close();
    Controller::destroy();
}

} // namespace game
