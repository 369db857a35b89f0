/*
 * Fills a fixed set of icon slots with one page of a room's achievements at a time. init finds the
 * slots in the container and wires the clicks, and their number then serves as the page size, so
 * it has to run before setAchievements counts the pages. Both setAchievements and turn end in
 * redraw, which derives what is visible from m_page, m_pages and the list. A click goes through
 * onIcon, which turns the slot back into a position in the list and hands that achievement to the
 * details controller.
 */
#include "game/menus/achievements/miniwindow/AchievementsMiniWindowView.h"

#include "game/AssetManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/achievements/details/AchievementController.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "runtime/display/Container.h"
#include "vantorix/achievements/Achievement.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>

namespace game {

AchievementsMiniWindowView::AchievementsMiniWindowView() : m_details(std::make_shared<AchievementController>()) {}

AchievementsMiniWindowView::~AchievementsMiniWindowView() = default;

void AchievementsMiniWindowView::init(std::shared_ptr<vantorix::UIContainer> container,
                                      std::shared_ptr<vantorix::ContentAsset> /*asset*/)
{
    View::initialize(container);
    const auto* lobby = MenusManager::instance();
    const auto* assets = AssetManager::instance();
    m_details->initialize(lobby ? lobby->roomsManager()->room() : nullptr,
                          assets ? assets->getAsset(AssetManager::IN_GAME_ASSETS) : nullptr);
    m_previous = container->child<vantorix::UIButton>("arrowLeftBtn");
    m_next = container->child<vantorix::UIButton>("arrowRightBtn");
    m_label = container->child<vantorix::UILabel>("achievements_label");
    m_previous->setVisible(false);
    m_next->setVisible(false);
    m_previous->onClick(this, [this] { turn(-1); });
    m_next->onClick(this, [this] { turn(1); });
    // The container numbers its slots from 1: slot 0 is the pair "ach_1" and "ach_1_d". The first
    // missing number ends the search, so a gap would leave out the slots after it.
    for (int slot = 0;; ++slot) {
        const auto name = "ach_" + std::to_string(slot + 1);
        auto done = container->optionalChild<vantorix::UIMovie>(name);
        if (!done)
            break;
        auto undone = container->child<vantorix::UIMovie>(name + "_d");
        for (const auto& icon : {done, undone}) {
            icon->setVisible(false);
            icon->setUseHandCursor(true);
            // The handler keeps the slot and not an achievement, since the same icon stands for
            // another one after the page turns.
            icon->onClick(this, [this, slot] { onIcon(slot); });
        }
        m_done.push_back(std::move(done));
        m_undone.push_back(std::move(undone));
    }
}

void AchievementsMiniWindowView::setAchievements(int roomId, Achievements achievements)
{
    m_roomId = roomId;
    m_achievements = std::move(achievements);
    m_page = 0;
    // At least 1, so that the division below works with no slots. It rounds up: 9 achievements in
    // 4 slots give (9 - 1) / 4 + 1 = 3 pages, 8 give 2. An empty list counts as one page, which
    // keeps both arrows hidden.
    const int size = std::max(1, pageSize());
    m_pages = m_achievements.empty() ? 1 : (static_cast<int>(m_achievements.size()) - 1) / size + 1;
    redraw();
    if (m_label) {
        const auto won = std::count_if(m_achievements.begin(), m_achievements.end(),
                                       [](const auto& achievement) { return achievement->isAccomplished(); });
        m_label->setText("Achievements " + std::to_string(won) + "/" + std::to_string(m_achievements.size()));
    }
}

void AchievementsMiniWindowView::redraw()
{
    // Before init and after destroy there are no controls, and only the stored state changes.
    if (!m_next)
        return;
    m_next->setVisible(m_page < m_pages - 1);
    m_previous->setVisible(m_page > 0);
    for (int slot = 0; slot < pageSize(); ++slot) {
        const int position = m_page * pageSize() + slot;
        const auto index = static_cast<std::size_t>(position);
        const auto& done = m_done[static_cast<std::size_t>(slot)];
        const auto& undone = m_undone[static_cast<std::size_t>(slot)];
        // The last page may be short: with 9 achievements and 4 slots, page 2 starts at position
        // 8, and slots 1 to 3 stay blank.
        if (index >= m_achievements.size()) {
            done->setVisible(false);
            undone->setVisible(false);
            continue;
        }
        const auto& achievement = *m_achievements[index];
        const auto& shown = achievement.isAccomplished() ? done : undone;
        (achievement.isAccomplished() ? undone : done)->setVisible(false);
        shown->setVisible(true);
        shown->gotoAndStop(achievement.orderId());
    }
}

void AchievementsMiniWindowView::turn(int pages)
{
    const int page = m_page + pages;
    if (page < 0 || page >= m_pages)
        return;
    m_page = page;
    redraw();
}

void AchievementsMiniWindowView::onIcon(int slot)
{
    const int position = m_page * pageSize() + slot;
    const auto index = static_cast<std::size_t>(position);
    if (index >= m_achievements.size())
        return;
    m_selected = m_achievements[index];
    m_details->open(m_selected);
}

void AchievementsMiniWindowView::destroy()
{
    m_details->destroy();
    // The window is part of the carousel's screen, which goes with the main menu.
    for (const auto& icon : m_done)
        icon->removeListeners(this);
    for (const auto& icon : m_undone)
        icon->removeListeners(this);
    // init sets both arrows together, so one test covers the two.
    if (m_next) {
        m_next->removeListeners(this);
        m_previous->removeListeners(this);
    }
    // With the icons gone pageSize is 0, and the null m_next makes a later redraw return at once.
    m_done.clear();
    m_undone.clear();
    m_previous = m_next = nullptr;
    m_label = nullptr;
    m_achievements.clear();
    m_selected = nullptr;
    View::initialize(std::shared_ptr<runtime::Container>());
}

} // namespace game
