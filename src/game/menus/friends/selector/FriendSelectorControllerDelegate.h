#pragma once

#include "runtime/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FriendSelectorController;

/// What the owner of a friend selector hears, in this order.
class FriendSelectorControllerDelegate {
public:
    /// Null before any send since the popup opened; the recipients of the last send afterwards.
    using Selection = std::optional<std::vector<std::string>>;

    virtual ~FriendSelectorControllerDelegate() = default;

    /// The popup has just been shown.
    virtual void friendDataDidLoad(FriendSelectorController& selector) = 0;
    /// A request went out: `response` holds "request" (its id) and "to" (the recipients, as text or a list).
    virtual void sentRequestToUser(FriendSelectorController& selector, const runtime::Value& response,
                                   std::string_view requestType) = 0;
    virtual bool shouldClosePopup(FriendSelectorController& selector, const Selection& selectedUsers) = 0;
    /// The popup is off the screen.
    virtual void didClosePopup(FriendSelectorController& selector, const Selection& selectedUsers) = 0;
};

} // namespace game
