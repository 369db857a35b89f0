#pragma once

#include "game/menus/friends/selector/FriendSelectorController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class Friend;
class MessageCenterView;

/// Gifts between friends: the gift popup of the friends bar, a gift or an ask for one friend, and the message center
/// where gifts are collected, asks answered and challenges opened.
class GiftingController : public RoomBaseController, public FriendSelectorControllerDelegate {
public:
    static constexpr std::string_view TITLE = "SURPRISE A FRIEND WITH A GIFT";

    GiftingController();

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    /// A "giftMessage" reply; `force` shows the center even when it lists nothing.
    void openMessageCenter(const vantorix::MultiplayerMessage& giftMessage, bool force);
    void openSendGiftPopup();
    /// `friendRecord` carries the server's id, "fb" and the social id.
    void sendGiftFriend(const std::shared_ptr<Friend>& friendRecord, std::optional<std::string> answeredRequestId = {});
    void requestGiftFromFriend(const std::shared_ptr<Friend>& friendRecord);
    const std::shared_ptr<MessageCenterView>& messageCenter() const { return m_messageCenter; }
    const std::shared_ptr<FriendSelectorController>& selector() const { return m_friendSelector; }
    void destroy() override;

    void friendDataDidLoad(FriendSelectorController& /*selector*/) override {}
    void sentRequestToUser(FriendSelectorController& selector, const runtime::Value& response,
                           std::string_view requestType) override;
    bool shouldClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/) override
    {
        return true;
    }
    void didClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/) override {}

private:
    void sendGift(const std::string& socialId, std::optional<std::string> answeredRequestId);
    void onAnswered(const vantorix::MultiplayerMessage& reply);
    void closeMessageCenter();
    void setMessageCount(int count);
    /// The social request's data of a gift, and of an ask for one; made anew for each send.
    runtime::Record giftData() const;
    runtime::Record askData() const;

    std::shared_ptr<MessageCenterView> m_messageCenter;
    std::optional<std::string> m_savedRequestId;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<FriendSelectorController> m_friendSelector;
};

} // namespace game
