/*
 * Shows the offered words and reports the player's choice, a purchase or closing as events. The
 * frame of each slot's mark is the only record of its state: available, selected or used. The
 * owner calls setWordText() for each slot and then checkButtons(), and reads hardnessLevel() once
 * CHOSE_WORD arrives.
 */
#include "game/menus/challenge/WordSelectorView.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>

namespace game {

void WordSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_continue = popup.child<vantorix::UIButton>("continue_btn");
    m_moreWords = popup.child<vantorix::UIButton>("more_words");
    m_moreWordsBig = popup.child<vantorix::UIButton>("moreWordsBig_btn");
    m_allUsed = popup.child<vantorix::UILabel>("sendDrawings_label");
    if (const auto counter = popup.optionalChild<vantorix::UILabel>("wordsCounter_label"))
        counter->setVisible(false);
    m_moreWordsBig->setVisible(false);
    m_allUsed->setVisible(false);
    // Stays off until select() has marked a slot, so CHOSE_WORD comes with a real choice.
    m_continue->setEnabled(false);
    for (int slot = 0; slot < SLOTS; ++slot) {
        // Slots count from 0 here and from 1 in the artwork: slot 0 is "slot1.ch_word".
        const auto prefix = "slot" + std::to_string(slot + 1);
        m_words[static_cast<std::size_t>(slot)] = popup.child<vantorix::UILabel>(prefix + ".ch_word");
        // The word lies over its mark: a click on it picks the slot.
        m_words[static_cast<std::size_t>(slot)]->content()->setTakesInput(false);
        auto& mark = m_marks[static_cast<std::size_t>(slot)];
        mark = popup.child<vantorix::UIMovie>(prefix + ".check");
        mark->gotoAndStop(AVAILABLE);
        mark->setUseHandCursor(true);
        // The whole slot answers, its word and its level as well as its mark.
        const auto group = popup.child<vantorix::UIComponent>(prefix);
        group->setButtonMode(true);
        group->onClick(this, [this, slot] { select(slot); });
    }
    m_continue->onClick(this, [this] { dispatch(CHOSE_WORD); });
    m_moreWords->onClick(this, [this] { dispatch(BUY); });
    m_moreWordsBig->onClick(this, [this] { dispatch(BUY); });
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
}

// Ignores an index outside the slots. The new frame wipes a selection in this slot, so the player
// has to pick again before continuing.
void WordSelectorView::setWordText(const std::string& text, int index, bool available)
{
    if (index < 0 || index >= SLOTS)
        return;
    m_words[static_cast<std::size_t>(index)]->setText(text);
    const auto& mark = m_marks[static_cast<std::size_t>(index)];
    mark->setEnabled(available);
    mark->gotoAndStop(available ? AVAILABLE : USED);
    m_continue->setEnabled(false);
}

// With every word used, the notice and the big buy button replace the continue and small buy
// buttons; one open slot is enough to keep the latter.
void WordSelectorView::checkButtons()
{
    const bool allUsed = std::ranges::all_of(m_marks, [](const auto& mark) { return mark->currentFrame() == USED; });
    m_allUsed->setVisible(allUsed);
    m_moreWordsBig->setVisible(allUsed);
    m_continue->setVisible(!allUsed);
    m_moreWords->setVisible(!allUsed);
}

// Slot index of the selection. The last case also covers no selection at all, so the value counts
// only after a pick.
int WordSelectorView::hardnessLevel() const
{
    if (m_marks[0]->currentFrame() == SELECTED)
        return 0;
    return m_marks[1]->currentFrame() == SELECTED ? 1 : 2;
}

void WordSelectorView::setEnabled(bool enabled)
{
    if (display())
        display()->setChildrenTakeInput(enabled);
}

void WordSelectorView::select(int index)
{
    // The click is on the whole slot, so a disabled mark does not stop it; the frame has to be
    // checked.
    if (m_marks[static_cast<std::size_t>(index)]->currentFrame() == USED)
        return;
    // Clears the earlier pick but leaves used slots alone, so at most one mark is selected.
    for (const auto& mark : m_marks)
        if (mark->currentFrame() != USED)
            mark->gotoAndStop(AVAILABLE);
    m_marks[static_cast<std::size_t>(index)]->gotoAndStop(SELECTED);
    m_continue->setEnabled(true);
}

} // namespace game
