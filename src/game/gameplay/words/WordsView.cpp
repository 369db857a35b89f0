/*
 * Turns three word buttons into one selection event that carries no data; the listener reads the
 * index from selected(). Initialize must run before setWords, because it fills the label pointers
 * that setWords dereferences.
 */
#include "game/gameplay/words/WordsView.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void WordsView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    const auto& panel = uiContainer();
    panel->onClick("easyBtn", this, &WordsView::onEasy);
    panel->onClick("mediumBtn", this, &WordsView::onMedium);
    panel->onClick("hardBtn", this, &WordsView::onHard);
    m_labels = {panel->child<vantorix::UILabel>("word1Label"), panel->child<vantorix::UILabel>("word2Label"),
                panel->child<vantorix::UILabel>("word3Label")};
}

void WordsView::setWords(const std::string& easy, const std::string& medium, const std::string& hard)
{
    m_labels[0]->setText(easy);
    m_labels[1]->setText(medium);
    m_labels[2]->setText(hard);
}

void WordsView::choose(int index)
{
    // Stored before the dispatch, since WordsController reads selected() while it handles the
    // event.
    m_selected = index;
    dispatch(WORD_SELECT);
}

} // namespace game
