/*
 * Shows one friend's row and reports presses on it as events, leaving their meaning to the
 * listeners. Parts are looked up as optional children, so a cell whose art lacks a button or label
 * still works and skips that part. The gift setters depend on each other: `setSentGift` has to run
 * before `setRequestedGift`.
 */
#include "game/menus/friends/list/FriendCell.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void FriendCell::initComponent()
{
    DisplayUIContainer::initComponent();
    // Hidden until `setImageUrl` has loaded a picture into it.
    if (const auto holder = optionalChild<vantorix::UIImageHolder>("userImageHolder"))
        holder->setVisible(false);
    // Pairs each button with the event its click sends. A click on the area sends the same event
    // as the pointer moving onto it.
    for (const auto& press : {std::pair{"sendBtn", SEND_MESSAGE},
                              {"askBtn", ASK},
                              {"nudgeBtn", NUDGE},
                              {"inviteBtn", INVITE},
                              {"areaBtn", ROLL_OVER_CONTENT}}) {
        if (const auto widget = optionalChild<vantorix::UIButton>(press.first))
            widget->onClick(this, [this, event = press.second] { dispatch(event); });
    }
    if (const auto area = optionalChild<vantorix::UIButton>("areaBtn")) {
        area->addListener(runtime::PointerEvent::ROLL_OVER, this, [this] { dispatch(ROLL_OVER_CONTENT); });
        area->addListener(runtime::PointerEvent::ROLL_OUT, this, [this] { dispatch(ROLL_OUT_CONTENT); });
    }
}

void FriendCell::destroyComponent()
{
    // Must name every button that `initComponent` listens to, or that button would keep its
    // listeners.
    for (const auto* button : {"sendBtn", "askBtn", "nudgeBtn", "inviteBtn", "areaBtn"})
        if (const auto widget = optionalChild<vantorix::UIButton>(button))
            widget->removeListeners(this);
    DisplayUIContainer::destroyComponent();
}

void FriendCell::setIndex(int row)
{
    m_index = row;
    // Rows count from 0 and ranks from 1, so row 0 shows "1".
    setText("rankText", std::to_string(row + 1));
}

void FriendCell::setLabel(const std::string& name)
{
    setText("userName_label", name);
}

void FriendCell::setXp(int level)
{
    setText("xpFriend_label", std::to_string(level));
}

void FriendCell::setImageUrl(const std::string& address)
{
    const auto holder = optionalChild<vantorix::UIImageHolder>("userImageHolder");
    // A cell given the address it already has keeps its picture instead of loading it again.
    if (!holder || address.empty() || address == m_imageUrl)
        return;
    m_imageUrl = address;
    holder->loadImageFromURL(nullptr, address, true, [](vantorix::UIImageHolder& loaded) { loaded.setVisible(true); });
}

void FriendCell::setSentGift(bool sent)
{
    // Sending is offered until a gift has been sent.
    showPart("sendBtn", !sent);
}

void FriendCell::setRequestedGift(bool requested)
{
    // Reads the state `setSentGift` left behind, so that send and ask never show together. With
    // nothing sent, send is visible and ask stays hidden; once sent, ask appears unless a gift was
    // already requested.
    const auto send = optionalChild<vantorix::UIComponent>("sendBtn");
    showPart("askBtn", !requested && !(send && send->visible()));
}

void FriendCell::showPart(std::string_view path, bool visible)
{
    if (const auto part = optionalChild<vantorix::UIComponent>(path))
        part->setVisible(visible);
}

void FriendCell::setText(std::string_view path, const std::string& text)
{
    if (const auto label = optionalChild<vantorix::UILabel>(path))
        label->setText(text);
}

} // namespace game
