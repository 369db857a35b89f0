/*
 * Fills one cell from a friend's data and turns a click on it into a flipped tick plus an event.
 * The children are looked up once in initComponent, so setFriendData and selected need that call
 * first. The owner hears FRIEND_SELECTED, then reads friendId and selected back from the cell.
 */
#include "game/menus/friends/selector/view/FriendSelectorCell.h"

#include "runtime/display/InputEvents.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game {

void FriendSelectorCell::initComponent()
{
    DisplayUIMovie::initComponent();
    m_check = child<vantorix::UIToggleButton>("friendCheck");
    m_name = child<vantorix::UILabel>("userName_text");
    m_picture = child<vantorix::UIImageHolder>("inviteImageHolder");
    // The whole cell takes the click; the tick only shows it.
    m_check->setEnabled(false);
    onClick(this, [this] {
        // Flipped before the event goes out, because the listener reads selected() to learn the
        // new state.
        m_check->setSelected(!m_check->selected());
        dispatch(FRIEND_SELECTED);
    });
}

void FriendSelectorCell::setFriendData(const std::string& name, const std::string& id,
                                       std::shared_ptr<runtime::Surface> picture, bool selected, bool online)
{
    m_friendId = id;
    m_name->setText(name);
    // A picture not loaded yet shows as an empty one.
    m_picture->copyBitmapData(picture ? std::move(picture) : std::make_shared<runtime::Surface>(1, 1), true);
    m_check->setSelected(selected);
    gotoAndStop(online ? 1 : 2);
}

bool FriendSelectorCell::selected() const
{
    return m_check->selected();
}

} // namespace game
