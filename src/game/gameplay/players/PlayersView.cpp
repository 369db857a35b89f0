/*
 * Shows the provider's roster in a column of rows and animates changes of order. redraw() fills
 * the rows and records which cell stands for which player; startAnimation() takes the provider's
 * new order and moves those recorded cells, so a redraw has to come first. nextStep() starts the
 * slides for one player and onSlid() calls it again until nobody is left to place, when
 * stopAnimation() redraws from the provider.
 */
#include "game/gameplay/players/PlayersView.h"

#include "game/gameplay/MatchParts.h"
#include "game/gameplay/players/Player.h"
#include "game/gameplay/players/PlayerCellView.h"
#include "game/gameplay/players/PlayersViewDataProvider.h"
#include "runtime/display/Container.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>

namespace game {

namespace {

// Slot 0 is transparent because the first-place cell already shows the leader. Its row is still
// filled, so it carries the right text when it slides down and fades in.
double opacityAt(int slot)
{
    return slot == 0 ? 0 : 1;
}

} // namespace

void PlayersView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    const auto& list = uiContainer();
    // On the web portal both invite members stay null, which is why the other methods test them
    // before use.
    if (!MatchParts::onWebPortal()) {
        m_inviteSlot = std::dynamic_pointer_cast<runtime::Container>(childByPath("inviteSlot"));
        m_inviteButton = list->child<vantorix::UIButton>("inviteSlot.inviteBtn");
        m_inviteButton->onClick(this, &PlayersView::onInvite);
    }
    m_cells.clear();
    m_homes.clear();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        auto cell = list->child<vantorix::UIContainer>("friendSlot_" + std::to_string(slot));
        // The layout's own y values become the slot positions. Cells change slots later, while
        // m_homes stays in slot order.
        m_homes.push_back(cell->y());
        m_cells.push_back(std::make_shared<PlayerCellView>(cell));
    }
    m_firstCell = std::make_shared<PlayerCellView>(list->child<vantorix::UIContainer>("firstSlot"));
}

void PlayersView::destroy()
{
    if (m_inviteButton)
        m_inviteButton->removeListener(runtime::PointerEvent::CLICK, this, &PlayersView::onInvite);
    // Not stopAnimation(), which would also redraw a view that is being torn down.
    endAnimation();
    m_cells.clear();
    m_homes.clear();
    m_cellOf.clear();
    m_firstCell = nullptr;
    m_inviteSlot = nullptr;
    m_inviteButton = nullptr;
    m_dataProvider = nullptr;
    View::destroy();
}

void PlayersView::redraw()
{
    // A redraw during a re-sort is dropped, as it would snap the sliding rows back; the one in
    // stopAnimation() makes up for it.
    if (m_animating || !m_dataProvider || m_cells.empty())
        return;
    m_cellOf.clear();
    m_firstCell->setVisible(true);
    if (m_inviteSlot)
        m_inviteSlot->setVisible(true);
    for (int slot = 0; slot < SLOTS; ++slot) {
        const auto& cell = m_cells[static_cast<std::size_t>(slot)];
        cell->display()->setY(m_homes[static_cast<std::size_t>(slot)]);
        const auto player = m_dataProvider->userDataForIndex(*this, slot);
        if (!player) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->display()->setAlpha(opacityAt(slot));
        fill(*cell, *player);
        if (slot == 0)
            fill(*m_firstCell, *player);
        if (slot == SLOTS - 1 && m_inviteSlot)
            m_inviteSlot->setVisible(false);
        // The key is the object's address, so a re-sort finds this cell only if the provider hands
        // out the same Player object again.
        m_cellOf[player.get()] = cell;
    }
}

void PlayersView::fill(PlayerCellView& cell, const Player& player) const
{
    cell.setName(player.name());
    // The condition covers both tests: -1 replaces the score of a player who waits, and of every
    // player while the local one waits.
    cell.setScore(player.isWaiting() || m_dataProvider->isWaiting() ? -1 : player.score());
    cell.setGuessed(player.guessed());
    cell.setDrawing(player.isDrawing());
    if (player.imageURL() != cell.imageUrl())
        cell.setImageURL(player.imageURL());
}

void PlayersView::startAnimation()
{
    if (m_animating || !m_dataProvider || m_cells.empty())
        return;
    m_animating = true;
    // nextStep() adds one before using it, so the first player is aimed at slot 0.
    m_target = -1;
    m_toPlace.clear();
    for (int slot = 0; slot < SLOTS; ++slot)
        if (auto player = m_dataProvider->userDataForIndex(*this, slot))
            m_toPlace.push_back(std::move(player));
    nextStep();
}

void PlayersView::nextStep()
{
    // With cells A B C D and the new order C A B D, C is found at position 2 and goes to slot 0
    // while A and B slide down one. On the next call A, B and D already match their slots, so the
    // loop passes them without a slide.
    while (m_animating) {
        if (m_toPlace.empty()) {
            stopAnimation();
            return;
        }
        m_slides.clear();
        // Advances for a player without a cell too, so the target keeps step with the order
        // collected in startAnimation().
        ++m_target;
        const auto found = m_cellOf.find(m_toPlace.front().get());
        if (found == m_cellOf.end()) {
            m_toPlace.erase(m_toPlace.begin());
            continue;
        }
        const auto cell = found->second;
        const auto position = static_cast<int>(std::ranges::find(m_cells, cell) - m_cells.begin());
        if (position == m_target) {
            m_toPlace.erase(m_toPlace.begin());
            continue;
        }
        const auto node = cell->display();
        if (auto* parent = node->parent())
            parent->addChild(node);
        m_cells.erase(m_cells.begin() + position);
        m_cells.insert(m_cells.begin() + m_target, cell);
        // Only the slots from the target to the cell's old position have a new occupant. Their
        // slides last equally long, so one callback, on the target slot, is enough to continue.
        for (int slot = m_target; slot <= std::min(position, SLOTS - 1); ++slot) {
            auto& moving = *m_cells[static_cast<std::size_t>(slot)]->display();
            auto slide = runtime::Tween::on(moving, SLIDE_SECONDS)
                             .to(&runtime::Node::y, &runtime::Node::setY, m_homes[static_cast<std::size_t>(slot)])
                             .to(&runtime::Node::alpha, &runtime::Node::setAlpha, opacityAt(slot));
            if (slot == m_target)
                slide.then(runtime::bound(this, &PlayersView::onSlid));
            m_slides.push_back(slide);
        }
        return;
    }
}

void PlayersView::onSlid()
{
    // Held by value, since the erase drops the list's own pointer while the player is still
    // needed.
    const auto player = m_toPlace.front();
    m_toPlace.erase(m_toPlace.begin());
    if (m_cells.front() == m_cellOf[player.get()])
        fill(*m_firstCell, *player);
    nextStep();
}

void PlayersView::stopAnimation()
{
    if (!m_animating)
        return;
    endAnimation();
    redraw();
}

void PlayersView::endAnimation()
{
    m_animating = false;
    // The member is emptied before the loop, so the walk runs over a list nothing else can change.
    for (const auto& slide : std::exchange(m_slides, {}))
        if (auto* tween = slide.get())
            tween->cancel();
    m_toPlace.clear();
}

runtime::Rect PlayersView::slotRectangle(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_cells.size()))
        return {};
    return m_cells[static_cast<std::size_t>(slot)]->uiContainer()->globalRectangle();
}

runtime::Point PlayersView::getScorePosition(int slot) const
{
    const auto rect = slotRectangle(slot);
    // A row at x 100 that is 200 wide gives x 225 here, and 285 for the mark.
    return {rect.x + rect.width * 25 / 40, rect.y + rect.height / 2};
}

runtime::Point PlayersView::getMarkPosition(int slot) const
{
    const auto rect = slotRectangle(slot);
    return {rect.x + rect.width * 37 / 40, rect.y + rect.height / 2};
}

bool PlayersView::inviteShown() const
{
    return m_inviteSlot && m_inviteSlot->visible();
}

void PlayersView::onInvite()
{
    dispatch(INVITE_FRIENDS);
}

} // namespace game
