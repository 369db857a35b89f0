/*
 * Shifts the lobby's parts for the full screen and puts them back. init() records each part's
 * place as the base, and both switch handlers compute from that record, not from the current
 * position, so repeated switches do not add up. Without a record, as on iOS or before the menu
 * stands on the screen, the handlers do nothing. init() must therefore run once the menu is
 * displayed and while the lobby still has its normal layout.
 */
#include "game/menus/MenuLayoutManager.h"

#include "game/layout/LayoutManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/help/FullScreenAdviceController.h"
#include "game/menus/main/MenuView.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/view/TopBarView.h"
#include "vantorix/ui/components/UIComponent.h"

namespace game {

namespace {

/// Only views that stand on the screen have a place.
bool placed(const std::shared_ptr<View>& view)
{
    return view && view->display();
}

} // namespace

MenuLayoutManager::~MenuLayoutManager()
{
    // Unhooks from the layout, which would otherwise keep a listener to a destroyed object; after
    // an earlier destroy() there is nothing left to undo.
    destroy();
}

void MenuLayoutManager::init()
{
    auto* lobby = MenusManager::instance();
    auto* menu = MenuView::instance();
    if (!lobby || lobby->isIOS() || !menu || !menu->display())
        return;
    Positions positions{.menu = menu->position(),
                        .topBar = lobby->topBarView()->position(),
                        .rooms =
                            placed(menu->roomsGameSetView()) ? menu->roomsGameSetView()->position() : runtime::Point{}};
    // Left empty when the panel is absent, which later tells both handlers to skip it.
    if (placed(menu->friendsView()))
        positions.friends = menu->friendsView()->position();
    // On the web portal's site, which has no friends panel, the character stays where it is.
    if (const auto& character = menu->characterComponent(); character && menu->friendsView())
        positions.character = character->position();
    m_positions = positions;
    if (auto* layout = LayoutManager::instance()) {
        // Clears the listeners of an earlier init(), so a lobby built again does not hear each
        // switch twice.
        layout->removeListeners(this);
        layout->addListener(LayoutManager::TO_FULL_SCREEN, this, &MenuLayoutManager::toFullScreen);
        layout->addListener(LayoutManager::TO_NORMAL_SCREEN, this, &MenuLayoutManager::toNormalScreen);
    }
}

void MenuLayoutManager::destroy()
{
    if (auto* layout = LayoutManager::instance())
        layout->removeListeners(this);
    m_positions.reset();
}

void MenuLayoutManager::toFullScreen()
{
    auto* lobby = MenusManager::instance();
    auto* menu = MenuView::instance();
    auto* layout = LayoutManager::instance();
    if (!m_positions || !lobby || !menu || !layout)
        return;
    // Whole pixels, the halves truncated.
    const int dx = (layout->widthFull() - layout->widthNormal()) / 2;
    // A full height of 921 over a normal 720 leaves 201, so dy is 100.
    const int dy = (layout->heightFull() - layout->heightNomal()) / 2;
    const runtime::Point shift{static_cast<double>(dx), static_cast<double>(dy)};
    menu->setPosition(m_positions->menu + shift);
    if (m_positions->friends)
        menu->friendsView()->setPosition(*m_positions->friends + FRIENDS_SHIFT);
    if (placed(menu->roomsGameSetView()))
        menu->roomsGameSetView()->setPosition(m_positions->rooms + ROOMS_SHIFT);
    if (m_positions->character)
        menu->characterComponent()->setPosition(*m_positions->character + CHARACTER_SHIFT);
    // With dy at 100 the bar goes down by 50, since TOP_BAR_RISE is taken off. The cast picks the
    // setPosition declared by View.
    static_cast<View&>(*lobby->topBarView())
        .setPosition(m_positions->topBar + shift + runtime::Point{0, -TOP_BAR_RISE});
    lobby->topBarView()->handleToFullScreenMode();
    lobby->fullScreenAdviceController()->changeToFullScreenHandle();
}

void MenuLayoutManager::toNormalScreen()
{
    auto* lobby = MenusManager::instance();
    auto* menu = MenuView::instance();
    if (!m_positions || !lobby || !menu)
        return;
    // Needs no LayoutManager: the recorded points are used as they are, with no shift to work out.
    menu->setPosition(m_positions->menu);
    static_cast<View&>(*lobby->topBarView()).setPosition(m_positions->topBar);
    lobby->topBarView()->handleToNormalScreenMode();
    if (m_positions->friends)
        menu->friendsView()->setPosition(*m_positions->friends);
    if (m_positions->character)
        menu->characterComponent()->setPosition(*m_positions->character);
    if (placed(menu->roomsGameSetView()))
        menu->roomsGameSetView()->setPosition(m_positions->rooms);
    lobby->fullScreenAdviceController()->changeToNormalScreenHandle();
}

} // namespace game
