#pragma once

#include "protocol/Frames.h"
#include "runtime/services/WebSocket.h"

namespace providers {

class RoomConnection;

using ErrorCallback = std::function<void(const std::string& error)>;

/// The one socket that carries a client's requests and all of its rooms. It closes with its last holder.
class BackendLink : public runtime::Object {
public:
    /// Writes to a socket, which closes when this is dropped.
    using Sender = std::function<void(std::string_view bytes)>;
    using Dialer = std::function<Sender(runtime::WebSocket::Handlers)>;
    using FrameCallback = std::function<void(const protocol::Frame&)>;

    /// Dials the server at an http or https address.
    static Dialer dialer(const std::string& serverUrl);

    explicit BackendLink(const Dialer& dial);

    /// Exactly one of the two runs, never inside this call. A frame that the server would refuse, and close the
    /// connection for, fails here instead, or with send() is dropped.
    void request(protocol::Frame frame, FrameCallback onDone, ErrorCallback onError);
    void send(const protocol::Frame& frame);

    void attach(std::uint32_t channel, RoomConnection& connection);
    void leave(std::uint32_t channel);

private:
    struct Pending {
        FrameCallback onDone;
        ErrorCallback onError;
    };

    void onOpen();
    void onBytes(const std::string& bytes);
    void onAnswer(const protocol::Frame& frame);
    void onClosed(const std::string& reason);
    void endRoom(std::uint32_t channel);
    void fail(ErrorCallback onError, std::string reason);
    /// Why the server would refuse the frame, or nothing.
    static std::string refusal(const protocol::Frame& frame, std::string_view bytes);
    void write(std::string bytes);

    Sender m_sender;
    bool m_open = false;
    std::optional<std::string> m_closeReason;
    std::vector<std::string> m_unsent;
    std::uint32_t m_lastRequest = 0;
    std::map<std::uint32_t, Pending> m_pending;
    std::map<std::uint32_t, runtime::Weak<RoomConnection>> m_rooms;
};

} // namespace providers
