/*
 * Shows one message row and offers the button that fits its type. initComponent must find the
 * children before setData or the enabled state is used, as neither tests them for null.
 */
#include "game/menus/gifting/MessageCell.h"

#include "game/menus/gifting/RequestType.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void MessageCell::initComponent()
{
    DisplayUIContainer::initComponent();
    m_collect = child<vantorix::UIButton>("collect_Btn");
    m_send = child<vantorix::UIButton>("sendBtn");
    m_guess = child<vantorix::UIButton>("guess_btn");
    m_text = child<vantorix::UILabel>("slotText_label");
    m_picture = child<vantorix::UIImageHolder>("userImageHolder");
}

void MessageCell::setData(const std::string& imageURL, const std::string& text, const std::string& type)
{
    // Cells are reused, so without a URL a blank one-pixel picture replaces the one left by the
    // former row.
    if (imageURL.empty())
        m_picture->copyBitmapData(std::make_shared<runtime::Surface>(1, 1), true);
    else
        m_picture->loadImageFromURL(nullptr, imageURL, true);
    m_text->setText(text);
    m_type = type;
    // A type that matches none of the three leaves the row without a button.
    m_collect->setVisible(type == RequestType::GIFT_REQUEST);
    m_send->setVisible(type == RequestType::ASK_REQUEST);
    m_guess->setVisible(type == RequestType::GUESS_REQUEST);
}

bool MessageCell::enabled() const
{
    return m_collect->enabled();
}

void MessageCell::setEnabled(bool enabled)
{
    // The row itself still takes clicks; only its buttons grey out.
    m_collect->setEnabled(enabled);
    m_send->setEnabled(enabled);
}

} // namespace game
