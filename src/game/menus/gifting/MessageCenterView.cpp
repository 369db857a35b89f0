/*
 * Keeps the rows of the message center and feeds them to a scrolling list, for which it is both
 * data provider and delegate. A change to the rows ends in redraw, after which the list asks back
 * for row count, heights and cells. A click on a row greys its cell and leaves as an event with
 * the request's data; the row itself stays until removeMessage is called with its id.
 */
#include "game/menus/gifting/MessageCenterView.h"

#include "game/menus/gifting/MessageCenterEvent.h"
#include "game/menus/gifting/RequestType.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIScroll.h"

namespace game {

void MessageCenterView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_list = popup.child<vantorix::UIList>("messageList");
    const auto scroll = popup.child<vantorix::UIScroll>("messageCenterScroller");
    scroll->setContentToScroll(m_list);
    scroll->setMaskHeight(popup.child<vantorix::UIComponent>("messageListSize")->height());
    m_list->setUiScroll(scroll.get());
    m_list->setDataProvider(this);
    m_list->setDelegate(this);
    popup.onClick("close_btn", this, [this] { dispatch(MessageCenterEvent(MessageCenterEvent::CLOSE)); });
}

void MessageCenterView::setMessages(std::vector<MessageRow> messages)
{
    m_messages = std::move(messages);
    redraw();
}

// Every row with this id goes; an unknown id removes nothing.
void MessageCenterView::removeMessage(const std::string& requestID)
{
    std::erase_if(m_messages, [&](const auto& row) { return row.requestID == requestID; });
    redraw();
}

void MessageCenterView::redraw()
{
    // Rows set before initialize or after destroy are kept but not drawn.
    if (!m_list)
        return;
    m_list->redraw();
    if (const auto empty = uiContainer()->optionalChild<vantorix::UIComponent>("emptyNotice"))
        empty->setVisible(m_messages.empty());
}

int MessageCenterView::numberOfRows(vantorix::UIList& /*list*/)
{
    return messageCount();
}

double MessageCenterView::cellHeightAtIndex(vantorix::UIList& /*list*/, int /*row*/)
{
    return ROW_HEIGHT;
}

std::shared_ptr<vantorix::UIComponent> MessageCenterView::cellAtIndex(vantorix::UIList& list, int row)
{
    auto cell = std::dynamic_pointer_cast<MessageCell>(list.getCellWithId(""));
    if (!cell) {
        cell = vantorix::services().getUIManager()->factory()->create<MessageCell>(MessageCell::INTERFACE,
                                                                                   m_contentAsset.get(), "mssgSlot");
        list.registerCell(cell, "");
        // Registering frees the cell for reuse; this row takes it at once.
        list.getCellWithId("");
    }
    const auto& message = m_messages.at(static_cast<std::size_t>(row));
    // The map remembers which request each cell last showed. A cell is enabled again just when it
    // takes on another request, so a clicked row stays grey through a redraw that gives it the
    // same cell.
    auto& shown = m_cellRequests[cell.get()];
    if (shown != message.requestID)
        cell->setEnabled(true);
    shown = message.requestID;
    cell->setData(message.image, message.text, message.type);
    return cell;
}

void MessageCenterView::clikedCellAtIndex(vantorix::UIList& list, int row)
{
    if (row < 0 || row >= messageCount())
        return;
    // The row is copied because a listener may change m_messages while the event is being
    // dispatched.
    const auto message = m_messages[static_cast<std::size_t>(row)];
    if (const auto cell = list.getCellAtIndex(row))
        cell->setEnabled(false);
    std::string_view type;
    if (message.type == RequestType::GIFT_REQUEST)
        type = MessageCenterEvent::COLLECT;
    else if (message.type == RequestType::ASK_REQUEST)
        type = MessageCenterEvent::SEND;
    else if (message.type == RequestType::GUESS_REQUEST)
        type = MessageCenterEvent::GUESS;
    else
        return;
    dispatch(MessageCenterEvent(type, message.requestID, message.from, message.sender));
}

void MessageCenterView::destroy()
{
    if (m_list) {
        // The list holds this view as a plain pointer, so both links are cut before it is let go.
        m_list->setDelegate(nullptr);
        m_list->setDataProvider(nullptr);
    }
    m_list = nullptr;
    // The keys are plain cell addresses, which mean nothing once the cells are gone.
    m_cellRequests.clear();
    Popup::destroy();
}

} // namespace game
