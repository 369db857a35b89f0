/*
 * Shows one room's achievements in a scrolling grid, with a counter, a reward box and arrows to
 * other rooms. setAchievementRoom fills the room's header and asks the manager for its list; the
 * reply passes through onAchievements to showList, which redraws the grid. The view is the grid's
 * data provider and makes the cells in cellAt. The counter, the cells and the selection all come
 * from m_achievements, while m_cells keeps the cells made so that they can be torn down.
 */
#include "game/menus/achievements/list/AchievementsView.h"

#include "game/menus/MenusManager.h"
#include "game/menus/achievements/list/AchievementCell.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/util/GridView.h"
#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/achievements/AchievementManager.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIScroll.h"

#include <algorithm>

namespace game {

AchievementsView::~AchievementsView()
{
    // The cells have this view as a listener, so they are released even if destroy was not called;
    // after destroy the list is empty and this does nothing.
    destroyCells();
}

void AchievementsView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& tab = *uiContainer();
    m_grid = std::make_shared<GridView>();
    m_grid->setDataProvider(this);
    tab.addChildByPath(*m_grid, "achievementGrid");
    // The layout's own text is kept because setIsRewardsReceived replaces it with ALL_DONE and has
    // to put it back for an unfinished room.
    m_rewardText = tab.child<vantorix::UILabel>("rewardBox.Text")->text();
    tab.child<vantorix::UIComponent>("rewardBox.checkMark")->setVisible(false);
    m_next = tab.child<vantorix::UIButton>("roomSelector.roomArrow_r");
    m_prev = tab.child<vantorix::UIButton>("roomSelector.roomArrow_l");
    m_prev->setVisible(false);
    m_next->onClick(this, [this] { dispatch(NEXT_ROOM); });
    m_prev->onClick(this, [this] { dispatch(PREV_ROOM); });
    tab.child<vantorix::UIMovie>("roomSelector.roomImgHolder")->gotoAndStop(1);
    m_scroll = tab.child<vantorix::UIScroll>("achievementScroller");
    m_scroll->setContentToScroll(m_grid);
    // The visible height is taken from a layout element, so resizing that element resizes the
    // scrolled window.
    m_scroll->setMaskHeight(tab.child<vantorix::UIComponent>("achievementGridSize")->height());
}

void AchievementsView::destroy()
{
    // Makes a list still on its way stale, so its callback will not touch the destroyed view.
    ++m_load;
    destroyCells();
    m_achievements.clear();
    View::destroy();
}

void AchievementsView::setAchievementRoom(const GameRoom& room)
{
    auto& tab = *uiContainer();
    // The numeric id only picks frames, which start at 1: room "3" shows frame 4. The request
    // below uses the text id.
    m_roomId = runtime::toInt32(runtime::parseNumber(room.id()));
    tab.child<vantorix::UILabel>("roomSelector.roomName_label")->setText(room.description());
    tab.child<vantorix::UIMovie>("roomSelector.roomImgHolder")->gotoAndStop(m_roomId + 1);
    tab.child<vantorix::UIMovie>("rewardBox.rewardImgHolder")->gotoAndStop(m_roomId + 1);
    auto* lobby = MenusManager::instance();
    const auto manager = lobby ? lobby->achievementManager() : nullptr;
    if (!manager)
        return;
    // Each request captures its own number. If a second room is chosen before the first reply,
    // m_load is 2 while the first callback holds 1, so that list is dropped.
    manager->loadAchievementsByType(room.id(), runtime::bound(this, [this, load = ++m_load](const Achievements& list) {
                                        if (load == m_load && uiContainer())
                                            onAchievements(list);
                                    }));
}

void AchievementsView::onAchievements(const Achievements& achievements)
{
    m_achievements = achievements;
    showList();
}

void AchievementsView::markAccomplished(const std::string& id)
{
    const auto found = std::ranges::find_if(m_achievements, [&id](const auto& each) { return each->id() == id; });
    // An achievement already marked stops here, which avoids rebuilding all the cells for no
    // change.
    if (found == m_achievements.end() || (*found)->isAccomplished() || !uiContainer())
        return;
    (*found)->setIsAccomplished(true);
    showList();
}

void AchievementsView::showList()
{
    // The old cells go before the redraw, because cellAt adds the new ones to the same m_cells.
    destroyCells();
    const auto accomplished =
        std::ranges::count_if(m_achievements, [](const auto& achievement) { return achievement->isAccomplished(); });
    // Four of five accomplished gives false and five of five gives true; an empty list compares 0
    // with 0 and also gives true.
    setIsRewardsReceived(static_cast<std::size_t>(accomplished) >= m_achievements.size());
    uiContainer()
        ->child<vantorix::UILabel>("achCounter_label")
        ->setText("Achievements " + std::to_string(accomplished) + "/" + std::to_string(m_achievements.size()));
    // The grid is redrawn before the scroll, so the scroll works with the new content.
    m_grid->redraw();
    m_scroll->redraw();
}

void AchievementsView::setIsAchievementRoomNext(bool shown)
{
    m_next->setVisible(shown);
}

void AchievementsView::setIsAchievementRoomPrev(bool shown)
{
    m_prev->setVisible(shown);
}

void AchievementsView::setIsRewardsReceived(bool received)
{
    auto& tab = *uiContainer();
    tab.child<vantorix::UILabel>("rewardBox.Text")->setText(received ? std::string(ALL_DONE) : m_rewardText);
    tab.child<vantorix::UIComponent>("rewardBox.checkMark")->setVisible(received);
}

int AchievementsView::numberOfRows() const
{
    // The division rounds down and the added one covers a partly filled last row: two full rows
    // and part of a third give 2 + 1 = 3.
    return numberOfItems() / COLUMNS + 1;
}

runtime::Point AchievementsView::cellOffsetAt(int row, int column) const
{
    // Counted in cells, with the column as x and the row as y: row 2, column 1 gives (1, 2).
    return {static_cast<double>(column), static_cast<double>(row)};
}

std::shared_ptr<vantorix::UIComponent> AchievementsView::cellAt(int row, int column)
{
    // Cells run along each row first, so row 1, column 0 is item COLUMNS. An index past the end of
    // the list makes at() below throw.
    const int at = row * COLUMNS + column;
    const auto index = static_cast<std::size_t>(at);
    const auto ui = vantorix::services().getUIManager();
    auto cell =
        ui->factory()->create<AchievementCell>(AchievementCell::INTERFACE, m_contentAsset.get(), "achievementSlot");
    const auto& achievement = *m_achievements.at(index);
    cell->setAchievementData(achievement.orderId(), achievement.id(), achievement.name(), achievement.isAccomplished());
    cell->addListener(AchievementCell::ACHIEVEMENT_SELECTED, this, &AchievementsView::onCellSelected);
    m_cells.push_back(cell);
    return cell;
}

void AchievementsView::onCellSelected(const runtime::Event& event)
{
    const auto* cell = dynamic_cast<const AchievementCell*>(event.target());
    if (!cell)
        return;
    vantorix::services().getLogger().print(this, "achievement select");
    for (std::size_t at = 0; at < m_achievements.size(); ++at)
        if (m_achievements[at]->id() == cell->achievementId()) {
            // The selection is stored before the dispatch, so listeners can read it while they
            // handle the event.
            m_selected = m_achievements[at];
            // Counted from 1: the first achievement gives 1.
            m_selectedIndex = static_cast<int>(at) + 1;
            dispatch(ACHIEVEMENT_SELECTED);
            return;
        }
}

void AchievementsView::destroyCells()
{
    for (const auto& cell : m_cells) {
        // This view stops listening before the cell is torn down, so nothing sent during the
        // teardown reaches it.
        cell->removeListeners(this);
        cell->destroyComponent();
    }
    m_cells.clear();
}

} // namespace game
