#include "server/host/Network.h"

#include "protocol/Frames.h"
#include "protocol/Limits.h"
#include "server/host/Host.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <spdlog/spdlog.h>

#include <csignal>
#include <deque>
#include <set>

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
/// The longest reason that fits a WebSocket close frame.
constexpr std::size_t CLOSE_REASON_BYTES = 123;

} // namespace

class SocketSession;

struct Network::Impl {
    Impl(Host& host, Pages pages) : host(host), pages(std::move(pages)) {}

    void accept();
    void tick();
    void waitForSignal();
    void shutDown();
    void ended(const std::shared_ptr<SocketSession>& session);

    /// Connections that have not become sockets yet. Before the loop, which may end the last of them as it goes.
    std::size_t webConnections = 0;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer ticker{io};
    asio::steady_timer deadline{io};
    asio::signal_set signals{io};
    Host& host;
    Pages pages;
    Handlers handlers;
    std::set<std::shared_ptr<SocketSession>> sockets;
    bool stopping = false;
};

/// A client's WebSocket; the host's link to it.
class SocketSession final : public Link, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(Network::Impl& network, tcp::socket socket) : m_network(network), m_socket(std::move(socket)) {}

    void start(const http::request<http::string_body>& request)
    {
        beast::get_lowest_layer(m_socket).expires_never();
        m_socket.set_option(websocket::stream_base::timeout{.handshake_timeout = limits::CLOSE_TIMEOUT,
                                                            .idle_timeout = limits::IDLE_TIMEOUT,
                                                            .keep_alive_pings = true});
        m_socket.binary(true);
        m_socket.async_accept(request, [self = shared_from_this()](ErrorCode error) {
            if (error)
                return self->finish();
            self->m_client = self->m_network.host.open(*self);
            self->read();
        });
    }

    void send(Packet packet) override
    {
        if (m_closeReason || m_finished)
            return;
        if (m_queuedBytes + packet->size() > limits::OUTGOING_QUEUE_BYTES) {
            spdlog::warn("dropping a client that does not keep up");
            // Its socket is full, so no close frame would get through either. It goes once the room is done.
            m_closeReason = "The client does not keep up";
            asio::post(m_socket.get_executor(), [self = shared_from_this()] { self->finish(); });
            return;
        }
        m_queuedBytes += packet->size();
        m_queue.push_back(std::move(packet));
        if (!m_writing)
            writeNext();
    }

    void close(const std::string& reason) override
    {
        if (m_closeReason || m_finished)
            return;
        m_closeReason = reason.substr(0, CLOSE_REASON_BYTES);
        if (!m_writing)
            closeSocket();
    }

    /// Once: the host forgets the client, and the network the session.
    void finish()
    {
        if (std::exchange(m_finished, true))
            return;
        if (m_client)
            m_network.host.close(*m_client);
        ErrorCode ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
        m_network.ended(shared_from_this());
    }

private:
    void read()
    {
        m_socket.read_message_max(Host::maxFrameBytes(*m_client));
        m_socket.async_read(m_buffer, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error)
                return self->finish();
            const auto bytes = beast::buffers_to_string(self->m_buffer.data());
            self->m_buffer.consume(self->m_buffer.size());
            self->m_network.host.receive(*self->m_client, bytes);
            // A closing session reads no more frames; the close handshake reads for itself.
            if (!self->m_closeReason && !self->m_finished)
                self->read();
        });
    }

    void writeNext()
    {
        m_writing = true;
        const auto& packet = *m_queue.front();
        m_socket.async_write(asio::buffer(packet), [self = shared_from_this()](ErrorCode error, std::size_t) {
            self->m_queuedBytes -= self->m_queue.front()->size();
            self->m_queue.pop_front();
            self->m_writing = false;
            if (error)
                return self->finish();
            if (!self->m_queue.empty())
                return self->writeNext();
            if (self->m_closeReason)
                self->closeSocket();
        });
    }

    void closeSocket()
    {
        m_writing = true;
        m_socket.async_close({websocket::close_code::policy_error, *m_closeReason},
                             [self = shared_from_this()](ErrorCode) { self->finish(); });
    }

    Network::Impl& m_network;
    websocket::stream<beast::tcp_stream> m_socket;
    beast::flat_buffer m_buffer;
    std::unique_ptr<Client> m_client;
    std::deque<Packet> m_queue;
    std::size_t m_queuedBytes = 0;
    bool m_writing = false;
    std::optional<std::string> m_closeReason;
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
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->onRequest(error); });
    }

private:
    void onRequest(ErrorCode error)
    {
        if (error)
            return shutDown();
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

    Network::Impl& m_network;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
};

} // namespace

void Network::Impl::accept()
{
    acceptor.async_accept([self = this](ErrorCode error, tcp::socket socket) {
        if (self->stopping)
            return;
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
    ticker.cancel();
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

Network::Network(Host& host, Pages pages, const std::string& address, std::uint16_t port)
    : m_impl(std::make_unique<Impl>(host, std::move(pages)))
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
    if (m_impl->handlers.onReady)
        m_impl->handlers.onReady();
    m_impl->io.run();
}

void Network::stop()
{
    asio::post(m_impl->io, [impl = m_impl.get()] { impl->shutDown(); });
}

} // namespace server
