/*
 * Turns each call into a single protocol frame and hands it, with its two callbacks, to the shared
 * `BackendLink`, which does the numbering, sending and matching of answers. Most calls wrap their
 * callback with `passing`, which picks the wanted field out of the answer. The two joining calls
 * go through `join` instead, because their answer has to become a `RoomConnection`. The link is
 * the only state, and nothing here waits for the network: calls made before the socket opens are
 * queued by the link.
 */
#include "providers/backend/BackendClient.h"

#include "providers/backend/RoomConnection.h"

namespace providers {

using protocol::Frame;
using protocol::FrameKind;

namespace {

/// Hands the named fields of an answer to the callback.
template <class Callback, class... Field>
BackendLink::FrameCallback passing(Callback onDone, Field Frame::*... fields)
{
    // The pack decides the callback's arguments: with `&Frame::id` the call becomes
    // `onDone(answer.id)`, and with no fields it becomes `onDone()`. In that last case `answer`
    // goes unused, hence the attribute.
    return [onDone = std::move(onDone), fields...]([[maybe_unused]] const Frame& answer) {
        // Calling an empty `std::function` would throw, so a caller who does not care about
        // success may pass none. The arguments refer into the answer frame, which is gone after
        // the call; a callback must copy what it wants to keep.
        if (onDone)
            onDone(answer.*fields...);
    };
}

} // namespace

BackendClient::BackendClient(const std::string& serverUrl) : BackendClient(BackendLink::dialer(serverUrl)) {}

// The link dials in its constructor, so connecting starts here, before any login is asked for. It
// is shared because room connections hold it too and may outlive this object.
BackendClient::BackendClient(const BackendLink::Dialer& dial) : m_link(std::make_shared<BackendLink>(dial)) {}

void BackendClient::connectGuest(const std::string& gameId, const std::string& deviceId, const std::string& partnerId,
                                 IdCallback onDone, ErrorCallback onError)
{
    // The frame has no field of its own for a device id, so it travels in `text`. The version goes
    // along with the two login kinds only.
    m_link->request({.kind = FrameKind::GuestLogin,
                     .version = protocol::VERSION,
                     .id = gameId,
                     .text = deviceId,
                     .partner = partnerId},
                    passing(std::move(onDone), &Frame::id), std::move(onError));
}

void BackendClient::connectSocial(const std::string& gameId, const std::string& token, const std::string& partnerId,
                                  const std::vector<std::string>& segments, IdCallback onDone, ErrorCallback onError)
{
    // Here `text` holds the token, where a guest login puts the device id; the frame kind tells
    // the server how to read it.
    m_link->request({.kind = FrameKind::SocialLogin,
                     .version = protocol::VERSION,
                     .id = gameId,
                     .text = token,
                     .partner = partnerId,
                     .segments = segments},
                    passing(std::move(onDone), &Frame::id), std::move(onError));
}

void BackendClient::createRoom(const std::string& id, const std::string& type, bool visible, const Pairs& data,
                               IdCallback onDone, ErrorCallback onError)
{
    m_link->request({.kind = FrameKind::CreateRoom, .id = id, .type = type, .visible = visible, .data = data},
                    passing(std::move(onDone), &Frame::id), std::move(onError));
}

void BackendClient::joinRoom(const std::string& id, const Pairs& joinData, JoinCallback onDone, ErrorCallback onError)
{
    join({.kind = FrameKind::JoinRoom, .id = id, .joinData = joinData}, std::move(onDone), std::move(onError));
}

void BackendClient::createJoinRoom(const std::string& id, const std::string& type, bool visible, const Pairs& data,
                                   const Pairs& joinData, JoinCallback onDone, ErrorCallback onError)
{
    // `data` describes the room to be created and `joinData` the player who enters it. Both are
    // string pairs of one type, so swapping them would still compile.
    join({.kind = FrameKind::CreateJoinRoom,
          .id = id,
          .type = type,
          .visible = visible,
          .data = data,
          .joinData = joinData},
         std::move(onDone), std::move(onError));
}

void BackendClient::listRooms(const std::string& type, const Pairs& matching, std::uint32_t offset, std::uint32_t limit,
                              ListCallback onDone, ErrorCallback onError)
{
    // The criteria travel in `data`, the same field that `createRoom` uses for a room's own
    // properties.
    m_link->request({.kind = FrameKind::ListRooms, .type = type, .data = matching, .offset = offset, .limit = limit},
                    passing(std::move(onDone), &Frame::rooms), std::move(onError));
}

void BackendClient::loadMyPlayerObject(ObjectCallback onDone, ErrorCallback onError)
{
    m_link->request({.kind = FrameKind::LoadMyObject}, passing(std::move(onDone), &Frame::record), std::move(onError));
}

void BackendClient::load(const std::string& table, const std::string& key, ObjectCallback onDone, ErrorCallback onError)
{
    // The table goes into `type` and the key into `id`. Both are strings, so a mix-up would not be
    // caught by the compiler.
    m_link->request({.kind = FrameKind::LoadObject, .id = key, .type = table},
                    passing(std::move(onDone), &Frame::record), std::move(onError));
}

void BackendClient::loadOrCreate(const std::string& table, const std::string& key, ObjectCallback onDone,
                                 ErrorCallback onError)
{
    m_link->request({.kind = FrameKind::LoadOrCreateObject, .id = key, .type = table},
                    passing(std::move(onDone), &Frame::record), std::move(onError));
}

void BackendClient::useBuyInfo(const std::string& provider, const Pairs& proof, std::function<void()> onDone,
                               ErrorCallback onError)
{
    // The answer has nothing to hand over, so `passing` gets no field and success is a bare call.
    m_link->request({.kind = FrameKind::UseBuyInfo, .type = provider, .data = proof}, passing(std::move(onDone)),
                    std::move(onError));
}

// Shared end of both joining calls. A successful answer brings the channel, by which the link
// sorts the room's messages, and the room's id, which matters when the caller left it empty.
void BackendClient::join(Frame frame, JoinCallback onDone, ErrorCallback onError)
{
    // The link keeps this callback, so the callback must not keep the link.
    auto onJoined = [link = std::weak_ptr(m_link), onDone = std::move(onDone)](const Frame& answer) {
        // A strong pointer in the capture would make a ring of link, pending request and callback,
        // and an unanswered join would keep the link alive. The connection is made even without an
        // `onDone`; it is then released as soon as this callback returns.
        auto connection = std::make_shared<RoomConnection>(link.lock(), answer.channel, answer.id);
        if (onDone)
            onDone(std::move(connection));
    };
    m_link->request(std::move(frame), std::move(onJoined), std::move(onError));
}

} // namespace providers
