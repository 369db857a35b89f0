/*
 * Carries gifts, gift requests and drawing challenges between the server, the message center and
 * the friend selector. A server message becomes rows in the center, and a click on a row comes
 * back as an event that collects a gift, sends one or passes a challenge on. Outgoing gifts and
 * asks go through the friend selector, whose answer arrives in sentRequestToUser and is then
 * reported to the room. m_savedRequestId links those two moments: it holds the request a gift
 * answers, so it has to be set or cleared before each send. The server's reply reaches onAnswered,
 * which removes the row and updates the count.
 */
#include "game/menus/gifting/GiftingController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/gifting/MessageCenterEvent.h"
#include "game/menus/gifting/MessageCenterView.h"
#include "game/menus/gifting/RequestType.h"
#include "game/menus/logic/players/FriendManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/view/TopBarView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

// Each text starts with a space because a name is put directly in front of it.
constexpr std::string_view GIFT_TEXT = " has sent you a gift. Collect it now!";
constexpr std::string_view ASK_TEXT = " needs a gift from you. Help him out!";
constexpr std::string_view GUESS_TEXT = " has challenged you to guess his drawing";

std::string ownName()
{
    auto* lobby = MenusManager::instance();
    return lobby ? lobby->profileManager()->name() : std::string();
}

// The result is owned by the profile manager and is null while there is no MenusManager, so
// callers test it at each use.
FriendManager* friendManager()
{
    auto* lobby = MenusManager::instance();
    return lobby ? &lobby->profileManager()->friendManager() : nullptr;
}

// "fb123" becomes "123"; an id without the prefix is returned unchanged. openMessageCenter does
// the reverse when it looks up a sender.
std::string socialIdOf(const Friend& friendRecord)
{
    return friendRecord.id().starts_with("fb") ? friendRecord.id().substr(2) : friendRecord.id();
}

} // namespace

// The selector exists from construction on, so the other methods use it without a null test.
GiftingController::GiftingController() : m_friendSelector(std::make_shared<FriendSelectorController>()) {}

void GiftingController::initialize(std::shared_ptr<vantorix::Room> serviceRoom,
                                   std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    initRoom(serviceRoom);
    m_contentAsset = std::move(contentAsset);
    addChildController(m_friendSelector);
    m_friendSelector->setDelegate(this);
    const auto* assets = AssetManager::instance();
    m_friendSelector->initialize(std::move(serviceRoom),
                                 assets ? assets->getAsset(AssetManager::FRIENDS_SELECTOR) : nullptr, "inviteFriend");
    // Both replies carry the request id first and may carry a gold amount second, so one handler
    // serves them.
    addMessageHandler("acceptGift", this, &GiftingController::onAnswered);
    addMessageHandler("askProcessed", this, &GiftingController::onAnswered);
}

void GiftingController::setMessageCount(int count)
{
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->setMessageCount(count);
}

void GiftingController::openMessageCenter(const vantorix::MultiplayerMessage& giftMessage, bool force)
{
    // The count is cleared before the early returns, so an empty message also resets the top bar.
    // When rows are built, the count is set again below.
    setMessageCount(0);
    if (giftMessage.length() == 0 && !force)
        return;
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    if (!popups || !ui || !m_contentAsset)
        return;
    // A modal popup takes the place of any shown before, so the center shown last is the one followed.
    if (m_messageCenter)
        m_messageCenter->removeListeners(this);
    m_messageCenter = popups->createPopup<MessageCenterView>(
        nullptr, ui->factory()->createUIContainer(m_contentAsset.get(), "mssgCenter"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
    // Cells are built from this asset, so it is handed over before the rows are.
    m_messageCenter->setContentAsset(m_contentAsset);
    m_messageCenter->addListener(MessageCenterEvent::CLOSE, this, &GiftingController::closeMessageCenter);
    // Collecting just sends the request; the row stays until the server's reply reaches
    // onAnswered.
    m_messageCenter->addListener(MessageCenterEvent::COLLECT, this,
                                 [this](const MessageCenterEvent& event) { send("acceptGift", event.requestID()); });
    m_messageCenter->addListener(MessageCenterEvent::SEND, this, [this](const MessageCenterEvent& event) {
        // A sender who is not a loaded friend still gets the gift, by the id the server gave.
        sendGift(event.from() ? socialIdOf(*event.from()) : event.sender(), event.requestID());
    });
    m_messageCenter->addListener(MessageCenterEvent::GUESS, this, [this](const MessageCenterEvent& event) {
        // The new event and the remaining count are taken before the center closes, so the
        // dispatch at the end needs nothing from it. With 3 rows listed, opening a challenge
        // leaves a count of 2.
        MessageCenterEvent copy(MessageCenterEvent::GUESS, event.requestID(), event.from(), event.sender());
        setMessageCount(m_messageCenter ? m_messageCenter->messageCount() - 1 : 0);
        closeMessageCenter();
        dispatch(copy);
    });

    std::vector<MessageRow> rows;
    auto* friends = friendManager();
    // Each row takes three values: request id, sender and type. The bound skips an incomplete last
    // group: 7 values give rows at 0 and 3, and the seventh is ignored.
    for (int at = 0; at + 2 < giftMessage.length(); at += 3) {
        MessageRow row{.requestID = giftMessage.getString(at)};
        row.sender = giftMessage.getString(at + 1);
        row.type = giftMessage.getString(at + 2);
        // The server names the sender by the bare social id, while friends are kept under the
        // prefixed one. An unknown sender leaves from null, and the name and picture empty.
        row.from = friends ? friends->getFriendById("fb" + row.sender) : nullptr;
        const std::string name = row.from ? row.from->name() : std::string();
        row.image = row.from ? row.from->avatarUrl() : std::string();
        if (row.type == RequestType::GIFT_REQUEST)
            row.text = name + std::string(GIFT_TEXT);
        else if (row.type == RequestType::ASK_REQUEST)
            row.text = name + std::string(ASK_TEXT);
        else if (row.type == RequestType::GUESS_REQUEST)
            row.text = name + std::string(GUESS_TEXT);
        rows.push_back(std::move(row));
    }
    // The count is read before the rows are moved away on the next line.
    setMessageCount(static_cast<int>(rows.size()));
    m_messageCenter->setMessages(std::move(rows));
}

void GiftingController::closeMessageCenter()
{
    PopupLayoutManager::close(m_messageCenter, this);
}

void GiftingController::onAnswered(const vantorix::MultiplayerMessage& reply)
{
    const auto request = reply.getString(0);
    // The gold is optional in the reply, and it is updated even when no message center is open.
    if (reply.length() >= 2)
        if (auto* lobby = MenusManager::instance())
            lobby->topBarView()->setGold(reply.getInt(1));
    if (!m_messageCenter)
        return;
    m_messageCenter->removeMessage(request);
    setMessageCount(m_messageCenter->messageCount());
}

runtime::Record GiftingController::giftData() const
{
    return {{"title", "Plumaroo Gift"}, {"message", ownName() + std::string(GIFT_TEXT)}};
}

runtime::Record GiftingController::askData() const
{
    return {{"title", "Plumaroo Gift Request"}, {"message", ownName() + std::string(ASK_TEXT)}};
}

// While the selector's onRequest returns true nothing changes, m_savedRequestId included.
// Otherwise the id is cleared, so that a gift started from this popup is not reported as the
// answer to an earlier request. Without a friend manager the popup opens with an empty list.
void GiftingController::openSendGiftPopup()
{
    if (m_friendSelector->onRequest())
        return;
    m_savedRequestId.reset();
    auto* friends = friendManager();
    m_friendSelector->openPopup(std::string(TITLE), "gift",
                                friends ? friends->selectableFriends() : FriendManager::Friends{}, giftData(),
                                RequestType::GIFT_REQUEST);
}

void GiftingController::sendGiftFriend(const std::shared_ptr<Friend>& friendRecord,
                                       std::optional<std::string> answeredRequestId)
{
    if (friendRecord)
        sendGift(socialIdOf(*friendRecord), std::move(answeredRequestId));
}

void GiftingController::sendGift(const std::string& socialId, std::optional<std::string> answeredRequestId)
{
    // An empty optional is stored as well, which clears the id of an earlier answer.
    m_savedRequestId = std::move(answeredRequestId);
    m_friendSelector->sendMessageToPlayer(RequestType::GIFT_REQUEST, giftData(), std::vector{socialId});
}

void GiftingController::requestGiftFromFriend(const std::shared_ptr<Friend>& friendRecord)
{
    if (!friendRecord)
        return;
    m_savedRequestId.reset();
    m_friendSelector->sendMessageToPlayer(RequestType::ASK_REQUEST, askData(), std::vector{socialIdOf(*friendRecord)});
}

void GiftingController::sentRequestToUser(FriendSelectorController& /*selector*/, const runtime::Value& response,
                                          std::string_view requestType)
{
    const auto recipients = FriendSelectorController::recipientsOf(response);
    // When the gift answers a request, that request's id goes along as an extra last value.
    if (m_savedRequestId)
        send("addFBRequest", response["request"].toText(), recipients, std::string(requestType), *m_savedRequestId);
    else
        send("addFBRequest", response["request"].toText(), recipients, std::string(requestType));
}

void GiftingController::destroy()
{
    // The delegate is cleared before the popup closes, so closing it can't call back into a
    // controller that is being taken down.
    m_friendSelector->setDelegate(nullptr);
    m_friendSelector->closePopup();
    closeMessageCenter();
    m_savedRequestId.reset();
    RoomBaseController::destroy();
}

} // namespace game
