#include "server/host/Network.h"

#include "protocol/Frames.h"
#include "protocol/Limits.h"
#include "server/host/Handover.h"
#include "server/host/Host.h"
#include "server/host/SocketWriters.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <spdlog/spdlog.h>

#include <array>
#include <csignal>
#include <cstring>
#include <limits>
#include <set>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace limits = protocol::limits;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

constexpr std::chrono::milliseconds TICK{20};
/// How long the loop waits before it takes connections again once it has no descriptor left for them.
constexpr std::chrono::milliseconds ACCEPT_PAUSE{100};
constexpr std::chrono::seconds IDLE_CHECK{1};
/// The longest reason that fits a WebSocket close frame.
constexpr std::size_t CLOSE_REASON_BYTES = 123;
/// What the server tells a client whose bytes break the WebSocket framing, as its close reason.
constexpr std::string_view NOT_A_FRAME = "Not a WebSocket frame";
constexpr std::string_view UNMASKED = "A client's frames must be masked";
constexpr std::string_view BAD_CONTROL = "A control frame must be short and whole";
constexpr std::string_view TOO_LARGE = "The message is too large";
constexpr std::string_view OUT_OF_ORDER = "A message's frames came out of order";
constexpr std::string_view UNKNOWN_OPCODE = "Not a kind of frame that the server knows";
constexpr std::string_view CLOSE_ANSWERED = "Closed as the client asked";
constexpr std::string_view IDLE = "The client was silent for too long";

/// One writer takes the sends off the loop; more would cost more hand-overs than they save.
constexpr int WRITER_THREADS = 1;

} // namespace

class SocketSession;

struct Network::Impl {
    Impl(Host& host, Pages pages, unsigned loops)
        : others(loops - 1), handover(queues()), host(host), pages(std::move(pages))
    {
    }

    std::vector<Handover::Queue> queues();
    void runOthers(std::vector<std::jthread>& threads);

    void accept();
    void tick();
    void watchIdle();
    void waitForSignal();
    void shutDown();
    void ended(const std::shared_ptr<SocketSession>& session);

    /// Connections that have not become sockets yet. Before the loop, which may end the last of them as it goes.
    std::size_t webConnections = 0;
    /// Loop 0, which runs on the thread that calls run().
    asio::io_context io{1};
    /// Loops 1 and on, each on a thread of its own.
    std::vector<asio::io_context> others;
    Handover handover;
    /// After the loop, which they report to, and before the sockets, which they write.
    SocketWriters writers{WRITER_THREADS, [this] { asio::post(io, [this] { writers.endTurn(); }); }};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};
    asio::steady_timer ticker{io};
    asio::steady_timer idleCheck{io};
    asio::steady_timer deadline{io};
    asio::signal_set signals{io};
    Host& host;
    Pages pages;
    Handlers handlers;
    std::set<std::shared_ptr<SocketSession>> sockets;
    bool stopping = false;
};

/// A client's WebSocket. Beast answers the handshake; the frames after it are read here, and its outbox, the host's
/// link to the client, writes them, because one system call for each message that a room sends is most of what a
/// relay costs.
class SocketSession final : public std::enable_shared_from_this<SocketSession> {
public:
    using Clock = std::chrono::steady_clock;

    SocketSession(Network::Impl& network, tcp::socket socket)
        : m_network(network), m_handshake(std::make_unique<websocket::stream<beast::tcp_stream>>(std::move(socket)))
    {
    }

    ~SocketSession() { handOver(); }

    SocketSession(const SocketSession&) = delete;
    SocketSession& operator=(const SocketSession&) = delete;

    void start(const http::request<http::string_body>& request)
    {
        beast::get_lowest_layer(*m_handshake).expires_never();
        m_handshake->set_option(websocket::stream_base::timeout{.handshake_timeout = limits::CLOSE_TIMEOUT,
                                                                .idle_timeout = websocket::stream_base::none(),
                                                                .keep_alive_pings = false});
        m_handshake->async_accept(request, [self = shared_from_this()](ErrorCode error) {
            if (error || self->m_finished)
                return self->finish();
            self->m_socket = beast::get_lowest_layer(*self->m_handshake).release_socket();
            self->m_handshake.reset();
            self->m_socket.non_blocking(true);
            // A line of a drawing must not wait for the acknowledgement of the one before.
            self->m_socket.set_option(tcp::no_delay(true));
            self->m_outbox = self->m_network.writers.open(self->m_socket.native_handle(), limits::OUTGOING_QUEUE_BYTES,
                                                          self->writerEvents());
            self->m_client = self->m_network.host.open(*self->m_outbox);
            self->m_heard = Clock::now();
            self->read();
        });
    }

    void close(const std::string& reason)
    {
        if (m_quiet)
            return;
        m_quiet = true;
        // During the handshake there is no socket of its own to say goodbye on yet.
        if (m_handshake)
            return finish();
        sendClose(websocket::close_code::policy_error, std::string_view(reason).substr(0, CLOSE_REASON_BYTES));
    }

    /// Once: the host forgets the client, and the network the session.
    void finish()
    {
        if (std::exchange(m_finished, true))
            return;
        m_quiet = true;
        if (m_client)
            m_network.host.close(*m_client);
        ErrorCode ignored;
        if (m_outbox)
            handOver();
        else
            m_socket.close(ignored);
        if (m_handshake)
            beast::get_lowest_layer(*m_handshake).socket().close(ignored);
        m_closing.cancel();
        m_network.ended(shared_from_this());
    }

    /// Pings a client that has been quiet for a while, and drops one that has been quiet for too long.
    void checkIdle(Clock::time_point now)
    {
        if (!m_client || m_finished || m_closeSent)
            return;
        if (now - m_heard > limits::IDLE_TIMEOUT) {
            // It is told why, but not waited for: a client this quiet may well be gone.
            close(std::string(IDLE));
            return afterShutDown();
        }
        if (now - m_heard > limits::IDLE_TIMEOUT / 2 && !std::exchange(m_pinged, true))
            queue(PING, std::make_shared<std::string>());
    }

    /// The writer's reports come back to the loop; by then the session may have gone.
    SocketWriters::Events writerEvents()
    {
        const auto back = [this](void (SocketSession::*step)()) {
            return [&io = m_network.io, session = weak_from_this(), step] {
                asio::post(io, [session, step] {
                    if (const auto self = session.lock())
                        ((*self).*step)();
                });
            };
        };
        const auto overflowed = [session = weak_from_this()] {
            const auto self = session.lock();
            if (!self)
                return;
            spdlog::warn("dropping a client that does not keep up");
            // Its socket is full, so no close frame would get through either. It goes once the room is done.
            self->m_quiet = true;
            asio::post(self->m_network.io, [self] { self->finish(); });
        };
        const auto closed = [session = weak_from_this()](const std::string& reason) {
            if (const auto self = session.lock())
                self->close(reason);
        };
        return {.onFailed = back(&SocketSession::finish),
                .onShutDown = back(&SocketSession::afterShutDown),
                .onOverflow = overflowed,
                .onClose = closed};
    }

private:
    static constexpr std::uint8_t CONTINUATION = 0x0;
    static constexpr std::uint8_t TEXT = 0x1;
    static constexpr std::uint8_t BINARY = 0x2;
    static constexpr std::uint8_t CLOSE = 0x8;
    static constexpr std::uint8_t PING = 0x9;
    static constexpr std::uint8_t PONG = 0xA;
    static constexpr std::size_t READ_BYTES = 16 * 1024;

    /// Control frames pass the limit of the queue: they are few and small.
    void queue(std::uint8_t opcode, const Packet& payload, bool last = false)
    {
        m_outbox->queue(opcode, payload, std::numeric_limits<std::size_t>::max(), last);
    }

    /// Gives the descriptor to the writer, which closes it once it has written what it can; reading ends.
    void handOver()
    {
        if (!m_outbox || !m_socket.is_open())
            return;
        ErrorCode ignored;
        m_outbox->handOver(m_socket.release(ignored));
    }

    /// Once the close frame is out, the client has a while to close its end.
    void afterShutDown()
    {
        if (m_finished || std::exchange(m_shutDown, true))
            return;
        m_closing.expires_after(limits::CLOSE_TIMEOUT);
        m_closing.async_wait([self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->finish();
        });
    }

    void sendClose(websocket::close_code code, std::string_view reason)
    {
        if (std::exchange(m_closeSent, true))
            return;
        auto payload = std::make_shared<std::string>();
        payload->push_back(static_cast<char>(static_cast<std::uint16_t>(code) >> 8));
        payload->push_back(static_cast<char>(static_cast<std::uint16_t>(code) & 0xff));
        payload->append(reason);
        queue(CLOSE, payload, true);
    }

    void read()
    {
        m_socket.async_read_some(m_input.prepare(READ_BYTES),
                                 [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
                                     if (error)
                                         return self->finish();
                                     self->m_input.commit(bytes);
                                     if (self->m_closeSent)
                                         self->m_input.consume(self->m_input.size());
                                     self->m_heard = Clock::now();
                                     self->m_pinged = false;
                                     self->readFrames();
                                     if (!self->m_finished)
                                         self->read();
                                 });
    }

    /// Handles every whole frame that has arrived; a closing session reads only to see the client go.
    void readFrames()
    {
        while (!m_closeSent && !m_finished) {
            const auto* bytes = static_cast<std::uint8_t*>(m_input.data().data());
            const std::size_t available = m_input.size();
            if (available < 2)
                return;
            const bool final = bytes[0] & 0x80;
            const std::uint8_t opcode = bytes[0] & 0x0f;
            std::size_t length = bytes[1] & 0x7f;
            const std::size_t lengthBytes = length == 126 ? 2 : length == 127 ? 8 : 0;
            const std::size_t header = 2 + lengthBytes + 4;
            if (bytes[0] & 0x70)
                return sendClose(websocket::close_code::protocol_error, NOT_A_FRAME);
            if (!(bytes[1] & 0x80))
                return sendClose(websocket::close_code::protocol_error, UNMASKED);
            if (available < header)
                return;
            if (lengthBytes > 0) {
                length = 0;
                for (std::size_t index = 0; index < lengthBytes; ++index)
                    length = length << 8 | bytes[2 + index];
            }
            if (opcode >= CLOSE && (!final || length > 125))
                return sendClose(websocket::close_code::protocol_error, BAD_CONTROL);
            if (opcode < CLOSE && length > Host::maxFrameBytes(*m_client) - m_message.size())
                return sendClose(websocket::close_code::too_big, TOO_LARGE);
            if (available < header + length)
                return;
            // Unmasked where it lies: a message in one frame, which is nearly every one, goes to the host from there.
            auto* payload = static_cast<std::uint8_t*>(m_input.data().data()) + header;
            unmask(payload, length, bytes + 2 + lengthBytes);
            handleFrame(opcode, final, std::string_view(reinterpret_cast<const char*>(payload), length));
            m_input.consume(header + length);
        }
    }

    /// Undoes the client's mask, eight bytes at a time.
    static void unmask(std::uint8_t* payload, std::size_t length, const std::uint8_t* key)
    {
        std::array<std::uint8_t, 8> twice{};
        for (std::size_t index = 0; index < twice.size(); ++index)
            twice[index] = key[index % 4];
        std::uint64_t mask = 0;
        std::memcpy(&mask, twice.data(), sizeof mask);
        std::size_t index = 0;
        for (; index + sizeof mask <= length; index += sizeof mask) {
            std::uint64_t word = 0;
            std::memcpy(&word, payload + index, sizeof word);
            word ^= mask;
            std::memcpy(payload + index, &word, sizeof word);
        }
        for (; index < length; ++index)
            payload[index] ^= key[index % 4];
    }

    void handleFrame(std::uint8_t opcode, bool final, std::string_view payload)
    {
        switch (opcode) {
        case PING:
            return queue(PONG, std::make_shared<std::string>(payload));
        case PONG:
            return;
        case CLOSE:
            return sendClose(websocket::close_code::normal, CLOSE_ANSWERED);
        case CONTINUATION:
            if (!m_inMessage)
                return sendClose(websocket::close_code::protocol_error, OUT_OF_ORDER);
            m_message += payload;
            break;
        case TEXT:
        case BINARY:
            if (m_inMessage)
                return sendClose(websocket::close_code::protocol_error, OUT_OF_ORDER);
            if (final)
                return m_network.host.receive(*m_client, payload);
            m_message = payload;
            m_inMessage = true;
            break;
        default:
            return sendClose(websocket::close_code::protocol_error, UNKNOWN_OPCODE);
        }
        if (!final)
            return;
        m_inMessage = false;
        m_network.host.receive(*m_client, std::exchange(m_message, {}));
    }

    Network::Impl& m_network;
    std::unique_ptr<websocket::stream<beast::tcp_stream>> m_handshake;
    tcp::socket m_socket{m_network.io};
    beast::flat_buffer m_input;
    std::string m_message;
    bool m_inMessage = false;
    std::shared_ptr<Outbox> m_outbox;
    std::unique_ptr<Client> m_client;
    /// Closing or finished: nothing more is sent.
    bool m_quiet = false;
    bool m_closeSent = false;
    bool m_shutDown = false;
    Clock::time_point m_heard;
    bool m_pinged = false;
    asio::steady_timer m_closing{m_network.io};
    bool m_finished = false;
};

namespace {

WebRequest::Method methodOf(http::verb verb)
{
    switch (verb) {
    case http::verb::get:
    case http::verb::head:
        return WebRequest::Method::Get;
    case http::verb::post:
        return WebRequest::Method::Post;
    default:
        return WebRequest::Method::Other;
    }
}

/// Answers web pages on a connection until it closes or becomes a client's socket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Network::Impl& network, tcp::socket socket) : m_network(network), m_stream(std::move(socket))
    {
        ++m_network.webConnections;
    }

    ~HttpSession() { --m_network.webConnections; }

    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void read()
    {
        m_parser.emplace();
        m_parser->body_limit(limits::HTTP_BODY_BYTES);
        m_parser->header_limit(limits::HTTP_HEADER_BYTES);
        m_stream.expires_after(limits::HTTP_TIMEOUT);
        http::async_read(m_stream, m_buffer, *m_parser, [self = shared_from_this()](ErrorCode error, std::size_t used) {
            self->onRequest(error, used);
        });
    }

private:
    /// `used` counts the bytes of the request that the parser took, so none while it waits for the request line.
    void onRequest(ErrorCode error, std::size_t used)
    {
        if (error)
            return refuse(error, used);
        auto request = m_parser->release();
        if (websocket::is_upgrade(request)) {
            if (request.target() != protocol::SOCKET_PATH)
                return respond(request, WebResponse::notFound());
            if (m_network.stopping || m_network.sockets.size() >= limits::CLIENTS)
                return respond(request, WebResponse::error(503, "The server is full"));
            auto session = std::make_shared<SocketSession>(m_network, m_stream.release_socket());
            m_network.sockets.insert(session);
            return session->start(request);
        }
        const auto method = methodOf(request.method());
        const auto parsed = WebRequest::parse(method, request.target(),
                                              method == WebRequest::Method::Post ? std::string_view(request.body())
                                                                                 : std::string_view());
        if (method == WebRequest::Method::Other)
            return respond(request, WebResponse::error(405, "Method not allowed"));
        if (!parsed)
            return respond(request, WebResponse::error(400, "Bad request"));
        try {
            respond(request, m_network.pages(*parsed));
        } catch (const std::exception& failure) {
            spdlog::error("a page failed: {}", failure.what());
            respond(request, WebResponse::error(500, "The server could not do that"));
        }
    }

    void respond(const http::request<http::string_body>& request, WebResponse page)
    {
        auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(page.status),
                                                                            request.version());
        response->set(http::field::server, "plumaroo-server");
        response->set(http::field::content_type, page.contentType);
        response->set(http::field::cache_control, "no-store");
        response->keep_alive(request.keep_alive());
        if (request.method() != http::verb::head)
            response->body() = std::move(page.body);
        response->prepare_payload();
        http::async_write(m_stream, *response, [self = shared_from_this(), response](ErrorCode error, std::size_t) {
            if (error || !response->keep_alive())
                return self->shutDown();
            self->read();
        });
    }

    void shutDown()
    {
        ErrorCode ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    /// A request that could not be read is answered with the status that says why, where one does, before the
    /// connection ends; one that ended or timed out gets nothing.
    void refuse(ErrorCode error, std::size_t used)
    {
        const auto status = statusOf(error, used);
        if (!status)
            return shutDown();
        auto page = WebResponse::error(static_cast<int>(*status), http::obsolete_reason(*status));
        auto response = std::make_shared<http::response<http::string_body>>(*status, 11);
        response->set(http::field::server, "plumaroo-server");
        response->set(http::field::content_type, page.contentType);
        response->keep_alive(false);
        response->body() = std::move(page.body);
        response->prepare_payload();
        http::async_write(m_stream, *response, [self = shared_from_this(), response](ErrorCode failed, std::size_t) {
            self->shutDown();
            if (!failed)
                self->drain();
        });
    }

    std::optional<http::status> statusOf(ErrorCode error, std::size_t used) const
    {
        if (error == http::error::body_limit)
            return http::status::payload_too_large;
        if (error == http::error::header_limit) {
            // The parser takes the request line once the whole header is in, or it stays in the buffer; past the
            // limit before that line ended, the address is what is too long.
            const std::string_view unused(static_cast<const char*>(m_buffer.data().data()),
                                          std::min(m_buffer.size(), limits::HTTP_HEADER_BYTES));
            const bool lineEnded = used > 0 || unused.find('\n') != std::string_view::npos;
            return lineEnded ? http::status::request_header_fields_too_large : http::status::uri_too_long;
        }
        if (error == http::error::end_of_stream || error == http::error::partial_message ||
            error.category() != http::make_error_code(http::error::bad_target).category())
            return std::nullopt;
        return http::status::bad_request;
    }

    /// Reads what the client still sends after the answer, so that closing on unread bytes does not reset the
    /// connection before the client has read the answer; a client that goes on sending is left at a bound.
    void drain()
    {
        m_stream.expires_after(limits::HTTP_TIMEOUT);
        m_buffer.consume(m_buffer.size());
        m_stream.async_read_some(m_buffer.prepare(DRAIN_BYTES),
                                 [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
                                     self->m_drained += bytes;
                                     if (!error && self->m_drained < DRAINED_AT_MOST)
                                         self->drain();
                                 });
    }

    static constexpr std::size_t DRAIN_BYTES = 16 * 1024;
    static constexpr std::size_t DRAINED_AT_MOST = 1024 * 1024;

    Network::Impl& m_network;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::size_t m_drained = 0;
    std::optional<http::request_parser<http::string_body>> m_parser;
};

} // namespace

std::vector<Handover::Queue> Network::Impl::queues()
{
    std::vector<Handover::Queue> queues{[this](Handover::Task task) { asio::post(io, std::move(task)); }};
    for (auto& loop : others)
        queues.emplace_back([&loop](Handover::Task task) { asio::post(loop, std::move(task)); });
    return queues;
}

/// Each runs until loop 0 has stopped; a task that throws ends only itself.
void Network::Impl::runOthers(std::vector<std::jthread>& threads)
{
    for (unsigned loop = 1; loop <= others.size(); ++loop)
        threads.emplace_back([loop, &context = others[loop - 1]] {
            Handover::enter(loop);
            const auto busy = asio::make_work_guard(context);
            while (!context.stopped()) {
                try {
                    context.run();
                } catch (const std::exception& error) {
                    spdlog::error("a task of loop {} failed: {}", loop, error.what());
                }
            }
        });
}

void Network::Impl::accept()
{
    acceptor.async_accept([self = this](ErrorCode error, tcp::socket socket) {
        if (self->stopping)
            return;
        // The connection stays waiting, so asking again at once would only fail again, as fast as the loop can
        // turn. The others' sockets are served meanwhile, and a connection that ends gives its descriptor back.
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
            error == asio::error::no_memory || error == boost::system::errc::too_many_files_open_in_system) {
            self->acceptPause.expires_after(ACCEPT_PAUSE);
            return self->acceptPause.async_wait([self](ErrorCode paused) {
                if (!paused && !self->stopping)
                    self->accept();
            });
        }
        // Past the limit the connection is closed unread, which costs the least.
        if (!error && self->webConnections < limits::CLIENTS)
            std::make_shared<HttpSession>(*self, std::move(socket))->read();
        self->accept();
    });
}

void Network::Impl::tick()
{
    ticker.expires_after(TICK);
    ticker.async_wait([self = this](ErrorCode error) {
        if (error || self->stopping)
            return;
        if (self->handlers.onTick)
            self->handlers.onTick();
        self->tick();
    });
}

void Network::Impl::watchIdle()
{
    idleCheck.expires_after(IDLE_CHECK);
    idleCheck.async_wait([self = this](ErrorCode error) {
        if (error || self->stopping)
            return;
        const auto now = std::chrono::steady_clock::now();
        for (const auto& session : std::set(self->sockets))
            session->checkIdle(now);
        self->watchIdle();
    });
}

void Network::Impl::waitForSignal()
{
    signals.async_wait([self = this](ErrorCode error, int signal) {
        if (error)
            return;
        if (signal != SIGHUP)
            return self->shutDown();
        if (self->handlers.onReload)
            self->handlers.onReload();
        self->waitForSignal();
    });
}

void Network::Impl::shutDown()
{
    if (std::exchange(stopping, true))
        return;
    ErrorCode ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    ticker.cancel();
    idleCheck.cancel();
    signals.cancel();
    for (const auto& session : std::set(sockets))
        session->close("The server is stopping");
    deadline.expires_after(limits::CLOSE_TIMEOUT);
    deadline.async_wait([this](ErrorCode) { io.stop(); });
    if (sockets.empty())
        io.stop();
}

void Network::Impl::ended(const std::shared_ptr<SocketSession>& session)
{
    sockets.erase(session);
    if (stopping && sockets.empty())
        io.stop();
}

Network::Network(Host& host, Pages pages, const std::string& address, std::uint16_t port, unsigned loops)
    : m_impl(std::make_unique<Impl>(host, std::move(pages), std::max(1U, loops)))
{
    ErrorCode error;
    const auto ip = asio::ip::make_address(address == "localhost" ? "127.0.0.1" : address, error);
    if (error)
        throw std::runtime_error("cannot listen on " + address + ": not an IP address");
    const tcp::endpoint endpoint(ip, port);
    auto& acceptor = m_impl->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, error.message()));
    acceptor.listen();
}

Network::~Network()
{
    // Sessions that the stop left open still leave their rooms before the rooms go.
    for (const auto& session : std::set(m_impl->sockets))
        session->finish();
}

std::string Network::address() const
{
    return m_impl->acceptor.local_endpoint().address().to_string();
}

std::uint16_t Network::port() const
{
    return m_impl->acceptor.local_endpoint().port();
}

void Network::run(Handlers handlers, bool handleSignals)
{
    m_impl->handlers = std::move(handlers);
    if (handleSignals) {
        m_impl->signals.add(SIGINT);
        m_impl->signals.add(SIGTERM);
        m_impl->signals.add(SIGHUP);
        m_impl->waitForSignal();
    }
    m_impl->accept();
    m_impl->tick();
    m_impl->watchIdle();
    Handover::enter(0);
    std::vector<std::jthread> others;
    m_impl->runOthers(others);
    // Before the threads are joined, however loop 0 ends.
    const struct StopOthers {
        Impl& impl;
        ~StopOthers()
        {
            for (auto& loop : impl.others)
                loop.stop();
        }
    } stopOthers{*m_impl};
    if (m_impl->handlers.onReady)
        m_impl->handlers.onReady();
    m_impl->io.run();
}

Handover& Network::handover()
{
    return m_impl->handover;
}

void Network::stop()
{
    asio::post(m_impl->io, [impl = m_impl.get()] { impl->shutDown(); });
}

} // namespace server
