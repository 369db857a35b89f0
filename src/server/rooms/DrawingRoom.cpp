/*
 * Serves a player who draws a challenge: it hands out the words, takes the finished drawing and
 * runs the shop beside the canvas. Words and challenges go through the ChallengeBook, purchases
 * through the room's own GoodsDesk, and requests about user data and achievements are handed to
 * ServiceRoom to be answered in the lobby. Each handler works from the member's player id and its
 * request, so the room keeps nothing between messages.
 */
#include "server/rooms/DrawingRoom.h"

#include "server/rooms/ChallengeBook.h"
#include "server/rooms/RoomContext.h"
#include "server/rooms/ServiceRoom.h"

namespace server {
namespace {

namespace challenges = protocol::challenges;

// Keeps the order of the slots, easy first, so that the words stay in line with the marks sent
// beside them.
challenges::Words wordsOf(const WordSlots& slots)
{
    return {slots.words[0], slots.words[1], slots.words[2]};
}

} // namespace

DrawingRoom::DrawingRoom(Setup setup, RoomContext& context, ChallengeBook& book)
    : Room(std::move(setup)), m_context(context), m_book(book), m_goods(context)
{
}

const DrawingRoom::MemberHandlers& DrawingRoom::handlers()
{
    // Built once, on first use, and shared by all rooms of this type and by the static handles().
    // A handler missing here is never called, since its messages are dropped; onClear is listed
    // although it does nothing, so that its message counts as handled.
    static const auto table = [] {
        MemberHandlers table;
        table.on(&DrawingRoom::onBuyWords)
            .on(&DrawingRoom::onSendChallenge)
            .on(&DrawingRoom::onGetProducts)
            .on(&DrawingRoom::onGetColors)
            .on(&DrawingRoom::onBuy)
            .on(&DrawingRoom::onClear)
            .on(&DrawingRoom::onGetUserData)
            .on(&DrawingRoom::onCheckStoreAchievements);
        return table;
    }();
    return table;
}

void DrawingRoom::onJoin(const Member& member)
{
    // The client waits for the words without asking: its joining popup stays until they come.
    const auto slots = m_book.words(member.player);
    send(member, protocol::toMessage(challenges::WordsSet{wordsOf(slots), slots.marks(), m_book.untilNextWords()}));
}

void DrawingRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

// The purchase comes first and the wallet is read afterwards, so the answer carries the balance
// that is left. Without enough tickets the book takes nothing and only the refusal goes out.
void DrawingRoom::onBuyWords(const Member& member, const challenges::request::BuyWords&)
{
    const auto slots = m_book.buyWords(member.player);
    if (!slots)
        return send(member, protocol::toMessage(protocol::goods::NoEnoughTickets{}));
    const int tickets = m_context.wallet.state(member.player).tickets;
    send(member, protocol::toMessage(
                     challenges::WordsBought{wordsOf(*slots), tickets, slots->marks(), m_book.untilNextWords()}));
}

// The draft only points at the request's picture, so it must not be kept longer than the request
// lives. Publishing has to come first, because the id it returns is the one used for the record
// and for the pushes, and for a public challenge that is a fresh id, not the request's.
void DrawingRoom::onSendChallenge(const Member& member, const challenges::request::SendChallenge& request)
{
    // A refused drawing gets no answer: the client has no word for it, and its sending popup gives up in time.
    const auto id = m_book.publish(member.player, {.requestId = request.requestId,
                                                   .recipients = request.recipients,
                                                   .hardness = request.hardness,
                                                   .picture = &request.picture,
                                                   .senderName = request.senderName});
    if (!id)
        return;
    // A drawing sent without a request id is published all the same, but leaves no record here.
    if (!request.requestId.empty())
        m_context.recordGuess(*id, member.player, ChallengeBook::idsOf(request.recipients), now());
    send(member, protocol::toMessage(challenges::ChallengeSent{}));
    // This overload reaches everyone in the challenge, so those just invited see it in an open
    // lobby list at once, as does the creator.
    m_book.changed(*id);
}

void DrawingRoom::onGetProducts(const Member& member, const protocol::goods::request::GetProducts& request)
{
    send(member, m_goods.products(member.player, request.productType, GoodsDesk::Till::Match));
}

void DrawingRoom::onGetColors(const Member& member, const protocol::goods::request::GetColors&)
{
    send(member, m_goods.colors(member.player));
}

void DrawingRoom::onBuy(const Member& member, const protocol::goods::request::Buy& request)
{
    send(member, m_goods.buy(member.player, request.itemKey));
}

void DrawingRoom::onGetUserData(const Member& member, const protocol::service::request::GetUserData& request)
{
    answerOnLobby(member, protocol::toMessage(request));
}

void DrawingRoom::onCheckStoreAchievements(const Member& member,
                                           const protocol::service::request::CheckStoreAchievements& request)
{
    answerOnLobby(member, protocol::toMessage(request));
}

// Takes a whole message, not a typed request, so both callers turn their parsed request back into
// one. The context goes along because the answer is given on another room than this one.
void DrawingRoom::answerOnLobby(const Member& member, const protocol::Message& request)
{
    ServiceRoom::answerInLobby(m_context, member, request);
}

} // namespace server
