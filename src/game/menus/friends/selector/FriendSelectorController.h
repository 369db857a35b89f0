#pragma once

#include "game/menus/friends/selector/FriendSelectorControllerDelegate.h"
#include "game/menus/friends/selector/view/FriendSelectorView.h"
#include "game/mvc/RoomBaseController.h"

#include <functional>

namespace vantorix {
class ContentAsset;
}

namespace game {

class Friend;

/// The one way to send friends a social request: it asks the service room whom the player already sent one of that
/// kind today, shows the friends in a popup, sends the request and hands the network's answer to its delegate.
class FriendSelectorController : public RoomBaseController {
public:
    static constexpr std::string_view NO_FRIENDS_SELECTED = "nofriendsselected";
    using CloseHandler = std::function<void(const FriendSelectorControllerDelegate::Selection&)>;

    /// The recipients of a response as one text, the bare social ids joined by ",".
    static std::string recipientsOf(const runtime::Value& response);

    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset,
                    std::string linkageName);
    /// Replaces the popup's line on who is left out.
    void setDescription(std::string description) { m_description = std::move(description); }
    /// `friends` carry bare social ids. With `dontResend`, friends asked today stay listed but get no second request.
    void openPopup(const std::string& title, const std::string& requestWord,
                   const std::vector<std::shared_ptr<Friend>>& friends, runtime::Record messageData,
                   std::string_view requestType, CloseHandler closeHandler = nullptr, bool allFriendsTab = false,
                   bool dontResend = false);
    /// Sends the request to `ids`, or to the selection last sent when there are none.
    void sendMessageToPlayer(std::string_view requestType, runtime::Record messageData,
                             std::optional<std::vector<std::string>> ids = std::nullopt);
    void setEnabled(bool enabled);
    /// Closes the popup if the delegate agrees.
    void closePopup();

    const FriendSelectorControllerDelegate::Selection& selectedUsers() const { return m_selectedUsers; }
    bool onRequest() const { return m_onRequest; }
    FriendSelectorControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(FriendSelectorControllerDelegate* delegate) { m_delegate = delegate; }
    bool destroyOnClose() const { return m_destroyOnClose; }
    void setDestroyOnClose(bool destroyOnClose) { m_destroyOnClose = destroyOnClose; }
    bool selectMaxFriends() const { return m_selectMaxFriends; }
    void setSelectMaxFriends(bool selectMax) { m_selectMaxFriends = selectMax; }
    const std::shared_ptr<FriendSelectorView>& popup() const { return m_friendSelectorView; }
    void destroy() override;

private:
    void onRequestsOfDay(const vantorix::MultiplayerMessage& reply);
    void onAnswer(const runtime::Value& response);
    void unregisterReply();
    void removePopup();

    std::string m_requestType;
    /// The reply type registered for the day's list; a direct send changes the request type, not this.
    std::string m_registeredReply;
    runtime::Record m_messageData;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::string m_linkageName;
    std::shared_ptr<FriendSelectorView> m_friendSelectorView;
    std::vector<std::shared_ptr<Friend>> m_friends;
    bool m_onRequest = false;
    CloseHandler m_closeHandler;
    bool m_destroyOnClose = false;
    bool m_selectMaxFriends = false;
    FriendSelectorControllerDelegate::Selection m_selectedUsers;
    std::string m_title;
    std::string m_requestDescription;
    FriendSelectorControllerDelegate* m_delegate = nullptr;
    bool m_allFriendSelected = false;
    bool m_dontSendFbRequest = false;
    std::vector<std::string> m_filteredFriends;
    std::optional<std::string> m_description;
    /// Counts the sends, so that the answer of one given up on is not taken for a later one's.
    unsigned m_send = 0;
};

} // namespace game
