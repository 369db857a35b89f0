/*
 * Switches between two labels, one for a running round and one for the countdown to the next, so
 * that at most one of them shows.
 */
#include "game/menus/shop/ShopMessagesView.h"

#include "runtime/core/Numbers.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void ShopMessagesView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    m_running = uiContainer()->child<vantorix::UILabel>("message1_label");
    m_countdown = uiContainer()->child<vantorix::UILabel>("message2_label");
    m_running->setVisible(false);
    m_countdown->setVisible(false);
}

void ShopMessagesView::setMatchStarted(bool started)
{
    // False leaves the countdown label alone; setTimer decides about that one.
    m_running->setVisible(started);
    if (started)
        m_countdown->setVisible(false);
}

void ShopMessagesView::setTimer(double seconds)
{
    // Zero or less, such as the -1 for no countdown, hides this label and leaves the running
    // notice untouched.
    m_countdown->setVisible(seconds > 0);
    if (seconds <= 0)
        return;
    m_running->setVisible(false);
    m_countdown->setText("A NEW MATCH WILL START IN " + runtime::numberText(seconds) + " SECONDS");
}

} // namespace game
