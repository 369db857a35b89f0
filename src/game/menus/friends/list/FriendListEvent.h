/*
 * Pairs an action, named by the event type, with the record it concerns, so that listeners need
 * not look the friend up.
 */
#pragma once

#include "game/menus/logic/players/Friend.h"
#include "runtime/core/Event.h"

#include <memory>

namespace game {

/// A per-friend action of the friends bar, carrying the friend.
class FriendListEvent : public runtime::Event {
public:
    static constexpr std::string_view GIFT_FRIEND = "giftFriend";
    static constexpr std::string_view ASK_GIFT_FRIEND = "askGiftFriend";
    static constexpr std::string_view INVITE_FRIEND = "inviteFriend";

    FriendListEvent(std::string_view type, std::shared_ptr<Friend> friendRecord)
        : Event(type), m_friend(std::move(friendRecord))
    {
    }
    const std::shared_ptr<Friend>& friendRecord() const { return m_friend; }

private:
    // Shared, so the record outlives its removal from the list's picks, which comes before the
    // invite event.
    std::shared_ptr<Friend> m_friend;
};

} // namespace game
