/*
 * Runs a social request from the choice of friends to the network's answer. openPopup asks the
 * server who was already asked today, the reply builds the popup, and a confirmed selection goes
 * through sendMessageToPlayer to onAnswer, which informs the delegate and closes the popup. The
 * list of friends asked before is shared along that path: it is taken from the reply, narrowed to
 * the chosen ones at the send and merged back into the answer. A send counter ties an answer to
 * the send it belongs to.
 */
#include "game/menus/friends/selector/FriendSelectorController.h"

#include "game/layout/PopupLayoutManager.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/menus/logic/players/Friend.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/messages/MessagesManager.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view REQUESTS_OF_DAY = "getFBRequestsOfDay";

bool contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

// A list such as 12 and 34 becomes "12,34"; a value that is not a list is returned as its own
// text.
std::string FriendSelectorController::recipientsOf(const runtime::Value& response)
{
    const auto& to = response["to"];
    if (!to.isList())
        return to.toText();
    std::vector<std::string> ids;
    for (const auto& each : to.list())
        ids.push_back(each.toText());
    return runtime::join(ids, ",");
}

void FriendSelectorController::initialize(std::shared_ptr<vantorix::Room> room,
                                          std::shared_ptr<vantorix::ContentAsset> contentAsset, std::string linkageName)
{
    initRoom(std::move(room));
    m_registeredReply.clear();
    m_friends.clear();
    m_contentAsset = std::move(contentAsset);
    m_linkageName = std::move(linkageName);
    m_onRequest = false;
}

// Removes the handler under the stored name, and does nothing when none is registered. Clearing
// the name keeps a second call from removing it again.
void FriendSelectorController::unregisterReply()
{
    if (!m_registeredReply.empty())
        removeMessageHandler(m_registeredReply, this, &FriendSelectorController::onRequestsOfDay);
    m_registeredReply.clear();
}

void FriendSelectorController::openPopup(const std::string& title, const std::string& requestWord,
                                         const std::vector<std::shared_ptr<Friend>>& friends,
                                         runtime::Record messageData, std::string_view requestType,
                                         CloseHandler closeHandler, bool allFriendsTab, bool dontResend)
{
    // While a reply is awaited a further call is dropped whole, so the title, friends and handler
    // of the first call stay in force.
    if (m_onRequest)
        return;
    if (vantorix::services().isGuest()) {
        RequestLoginDialogController::instance().show();
        return;
    }
    // This has to run before the reply name is replaced below, or the old handler could no longer
    // be found by its name.
    unregisterReply();
    m_filteredFriends.clear();
    m_dontSendFbRequest = dontResend;
    m_title = title;
    m_requestDescription = requestWord;
    m_closeHandler = std::move(closeHandler);
    m_friends = friends;
    m_requestType = std::string(requestType);
    m_messageData = std::move(messageData);
    m_allFriendSelected = allFriendsTab;
    // An empty optional tells the delegate and the close handler that nothing was sent since this
    // opening.
    m_selectedUsers.reset();
    // The reply type is the request's name with the request type appended, so "gift" listens for
    // "getFBRequestsOfDaygift". The handler is added before the send so that it is in place for
    // the reply.
    m_registeredReply = std::string(REQUESTS_OF_DAY) + m_requestType;
    addMessageHandler(m_registeredReply, this, &FriendSelectorController::onRequestsOfDay);
    send(REQUESTS_OF_DAY, m_requestType);
    m_onRequest = true;
}

void FriendSelectorController::onRequestsOfDay(const vantorix::MultiplayerMessage& reply)
{
    // One popup at a time, even if the server answers twice.
    if (!m_onRequest)
        return;
    m_onRequest = false;
    std::vector<std::string> sentToday;
    // A negative length is raised to 0 first, as the cast to an unsigned size would turn it into a
    // huge reservation.
    sentToday.reserve(static_cast<std::size_t>(std::max(0, reply.length())));
    for (int at = 0; at < reply.length(); ++at)
        sentToday.push_back(reply.getString(at));
    // With resending off, the ids are kept for splitting the selection later and the friends stay
    // listed. Otherwise they are left out of the rows: if 7 was asked today, friends 7 and 8 give
    // a popup with 8 alone.
    if (m_dontSendFbRequest)
        m_filteredFriends = sentToday;

    FriendSelectorRows rows;
    for (const auto& each : m_friends) {
        if (!m_dontSendFbRequest && contains(sentToday, each->id()))
            continue;
        rows.push_back(std::make_shared<FriendSelectorRow>(FriendSelectorRow{.id = each->id(),
                                                                             .name = each->fullname(),
                                                                             .image = each->imageCache(),
                                                                             .isOnline = each->isOnline(),
                                                                             .isPlayer = !each->isNoPlayer()}));
    }

    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    // The waiting flag is already cleared at this point, so giving up here does not block a later
    // openPopup.
    if (!popups || !ui || !m_contentAsset)
        return;
    m_friendSelectorView = popups->createPopup<FriendSelectorView>(
        nullptr, ui->factory()->createUIContainer(m_contentAsset.get(), m_linkageName),
        PopupLayoutManager::ALIGN_CENTER_CENTER, true, false, PopupLayoutManager::POPUP_LAYER_6);
    m_friendSelectorView->setTitle(m_title);
    m_friendSelectorView->setRequestDescription(m_requestDescription);
    if (m_description)
        m_friendSelectorView->setDescription(*m_description);
    m_friendSelectorView->setFriends(rows);
    m_friendSelectorView->setAllFriendTabSelected(m_allFriendSelected);
    if (m_selectMaxFriends)
        m_friendSelectorView->selectMaxFriends();
    m_friendSelectorView->addListener(FriendSelectorView::CLOSE, this, &FriendSelectorController::closePopup);
    m_friendSelectorView->addListener(FriendSelectorView::NO_SELECT_FRIENDS, this,
                                      [this] { dispatch(NO_FRIENDS_SELECTED); });
    m_friendSelectorView->addListener(FriendSelectorView::SELECT_FRIENDS, this, [this] {
        // Without message data there is nothing to send, and confirming just closes the popup.
        if (m_messageData.empty())
            closePopup();
        else
            sendMessageToPlayer(m_requestType, m_messageData, m_friendSelectorView->selectedUsers());
    });
    // Comes last, so the delegate finds a popup that is filled and has its listeners.
    if (m_delegate)
        m_delegate->friendDataDidLoad(*this);
}

void FriendSelectorController::sendMessageToPlayer(std::string_view requestType, runtime::Record messageData,
                                                   std::optional<std::vector<std::string>> ids)
{
    setEnabled(false);
    // The popup's listener passes m_requestType itself as this view; building a new string first
    // keeps the text intact during the assignment.
    m_requestType = std::string(requestType);
    if (ids)
        m_selectedUsers = std::move(ids);
    if (!m_selectedUsers || m_selectedUsers->empty()) {
        setEnabled(true);
        return;
    }
    std::vector<std::string> recipients = *m_selectedUsers;
    // Splits the selection so that the network gets just the new recipients. With 1, 2 and 3
    // chosen and 2 and 9 asked today, 1 and 3 are sent to and the kept list shrinks to 2; 9 was
    // not chosen and drops out.
    if (m_dontSendFbRequest && !m_filteredFriends.empty()) {
        std::vector<std::string> askedBefore;
        std::vector<std::string> fresh;
        for (const auto& id : recipients)
            (contains(m_filteredFriends, id) ? askedBefore : fresh).push_back(id);
        recipients = std::move(fresh);
        m_filteredFriends = std::move(askedBefore);
    }
    // From here on the selection means those newly asked, so it is an empty list, not null, when
    // everyone chosen was asked before.
    m_selectedUsers = recipients;
    const unsigned send = ++m_send;
    if (recipients.empty()) {
        // Everyone chosen was asked today: the request is the one made up here, and nobody is asked again.
        std::string me;
        if (const auto player = vantorix::services().getMySocialPlayerHandler())
            me = player->id();
        runtime::List to;
        // Taking the list out of the member leaves it empty, so onAnswer does not append the same
        // ids a second time.
        for (const auto& id : std::exchange(m_filteredFriends, {}))
            to.emplace_back(id);
        onAnswer(runtime::Record{{"request", std::to_string(runtime::Scheduler::instance().wallTime()) + "_" + me},
                                 {"to", runtime::Value(std::move(to))}});
        return;
    }
    // Recipients travel as one bracketed text, "[1,3]" for 1 and 3.
    messageData["to"] = "[" + runtime::join(recipients, ",") + "]";
    m_messageData = messageData;
    const auto messages = vantorix::services().getMessagesManager();
    if (!messages) {
        // A null answer takes the failure path, which enables the popup again.
        onAnswer(nullptr);
        return;
    }
    // The number is captured by value: if send 1 is still open when send 2 starts, the answer to 1
    // no longer matches the counter and is ignored. destroy raises the counter for the same
    // effect.
    auto callback = runtime::bound(this, [this, send](const runtime::Value& response) {
        if (send == m_send)
            onAnswer(response);
    });
    messages->sendMessage(messages->createMessage(m_requestType, std::move(messageData), std::move(callback)));
}

// An answer that is null or not a record counts as not sent: the popup stays open and usable, and
// the delegate is not told. Otherwise the delegate hears of the request before the popup closes.
void FriendSelectorController::onAnswer(const runtime::Value& response)
{
    if (response.isNull() || !response.isRecord()) {
        setEnabled(true);
        return;
    }
    auto answer = response;
    if (m_dontSendFbRequest && !m_filteredFriends.empty()) {
        // The friends asked before today go with the challenge too, whichever form the answer's list has.
        const auto& to = response["to"];
        if (to.isList()) {
            auto list = to.list();
            for (const auto& id : m_filteredFriends)
                list.emplace_back(id);
            answer.set("to", runtime::Value(std::move(list)));
        } else {
            std::vector<std::string> all;
            // An empty text is skipped, since joining it would put a comma in front. "1,3" with 2
            // asked before becomes "1,3,2".
            if (!to.toText().empty())
                all.push_back(to.toText());
            all.insert(all.end(), m_filteredFriends.begin(), m_filteredFriends.end());
            answer.set("to", runtime::join(all, ","));
        }
    }
    if (m_delegate)
        m_delegate->sentRequestToUser(*this, answer, m_requestType);
    closePopup();
}

void FriendSelectorController::setEnabled(bool enabled)
{
    if (m_friendSelectorView)
        m_friendSelectorView->setEnabled(enabled);
}

void FriendSelectorController::removePopup()
{
    PopupLayoutManager::close(m_friendSelectorView, this);
}

void FriendSelectorController::closePopup()
{
    m_dontSendFbRequest = false;
    m_filteredFriends.clear();
    // The delegate can veto the close, in which case neither didClosePopup nor the close handler
    // runs.
    if (!m_friendSelectorView || (m_delegate && !m_delegate->shouldClosePopup(*this, m_selectedUsers)))
        return;
    removePopup();
    // A copy, so the delegate and the handler get the same selection even if the delegate's call
    // changes the member.
    const auto selected = m_selectedUsers;
    if (m_delegate)
        m_delegate->didClosePopup(*this, selected);
    // The handler is moved out before it is called, so one opening cannot run it twice.
    if (auto handler = std::exchange(m_closeHandler, nullptr))
        handler(selected);
    m_messageData.clear();
    if (m_destroyOnClose)
        destroy();
}

void FriendSelectorController::destroy()
{
    // Handler and delegate go first, so removing the popup brings no more calls to the owner
    // through them.
    m_closeHandler = nullptr;
    m_delegate = nullptr;
    ++m_send;
    removePopup();
    m_onRequest = false;
    m_registeredReply.clear();
    RoomBaseController::destroy();
}

} // namespace game
