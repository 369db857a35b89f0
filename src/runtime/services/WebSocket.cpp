/*
 * Runs one web socket over Qt and turns its signals into handler calls queued on the scheduler.
 * The constructor connects the signals, starts the watchdog and opens the socket. An error, a
 * disconnection or too long a silence leads to end, which queues onClosed and then calls release.
 * The destructor and close call release directly, so they report nothing.
 */
#include "runtime/services/WebSocket.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

namespace runtime {

namespace {

constexpr int CHECKS_PER_TIMEOUT = 3;
constexpr std::chrono::seconds CLOSING_TIME{5};

/// The handlers are let go by `close`, which silences whatever is still queued.
template <class Handler, class... Arguments>
void notify(std::weak_ptr<WebSocket::Handlers> handlers, Handler WebSocket::Handlers::*handler, Arguments... arguments)
{
    Scheduler::instance().after(0, [handlers = std::move(handlers), handler, ... arguments = std::move(arguments)] {
        // The locked pointer keeps the handlers alive during the call, even if the handler itself
        // calls close.
        if (const auto held = handlers.lock(); held && (*held).*handler)
            ((*held).*handler)(arguments...);
    });
}

} // namespace

struct WebSocket::Link {
    /// A child of the application, so that it can finish closing after its owner has ended.
    QPointer<QWebSocket> socket =
        new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, QCoreApplication::instance());
    QTimer watchdog;
};

WebSocket::WebSocket(const std::string& url, Handlers handlers) : WebSocket(url, std::move(handlers), Options{}) {}

WebSocket::WebSocket(const std::string& url, Handlers handlers, Options options)
    : m_handlers(std::make_shared<Handlers>(std::move(handlers))), m_link(std::make_unique<Link>())
{
    QWebSocket* socket = m_link->socket;
    // The watchdog serves as receiver for all these connections, so release can cut them with one
    // disconnect, and they cannot outlive the Link.
    const auto on = [&](auto signal, auto slot) { QObject::connect(socket, signal, &m_link->watchdog, slot); };
    on(&QWebSocket::connected, [this] { notify(m_handlers, &Handlers::onOpen); });
    on(&QWebSocket::pong, [this] { m_silentChecks = 0; });
    on(&QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
        m_silentChecks = 0;
        notify(m_handlers, &Handlers::onMessage, bytes.toStdString());
    });
    on(&QWebSocket::disconnected, [this, socket] { end(socket->closeReason().toStdString()); });
    on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this, socket] {
        end((socket->closeReason().isEmpty() ? socket->errorString() : socket->closeReason()).toStdString());
    });
    watch(options.timeout);
    socket->setMaxAllowedIncomingMessageSize(options.maxMessageBytes);
    socket->open(QUrl(QString::fromStdString(url)));
}

WebSocket::~WebSocket()
{
    release();
}

void WebSocket::send(std::string_view bytes)
{
    if (m_link->socket && m_link->socket->isValid())
        m_link->socket->sendBinaryMessage(QByteArray(bytes.data(), std::ssize(bytes)));
}

void WebSocket::close()
{
    // Drops the lasting reference, so calls already queued find no handlers when they run.
    m_handlers.reset();
    release();
}

void WebSocket::watch(Milliseconds timeout)
{
    m_link->watchdog.callOnTimeout([this] {
        if (++m_silentChecks >= CHECKS_PER_TIMEOUT)
            end("The connection timed out");
        else if (m_link->socket && m_link->socket->isValid())
            m_link->socket->ping();
    });
    // The default 30,000 ms gives a check every 10,000 ms. A pong or a message resets the count;
    // two silent checks only ping, the third ends the connection, so silence is cut off after 20
    // to 30 seconds.
    m_link->watchdog.start(std::chrono::milliseconds(timeout / CHECKS_PER_TIMEOUT));
}

void WebSocket::end(const std::string& reason)
{
    // Messages received before were queued earlier, so onClosed comes after them. The release that
    // follows cuts the signals, which keeps a later one from reporting a second end.
    notify(m_handlers, &Handlers::onClosed, reason.empty() ? std::string("The connection was closed") : reason);
    release();
}

void WebSocket::release()
{
    m_link->watchdog.stop();
    // Emptying the pointer first means that a repeated release finds nothing left to close.
    QWebSocket* socket = std::exchange(m_link->socket, nullptr);
    if (!socket)
        return;
    // Must come before the close below, whose disconnected signal would otherwise call end.
    socket->disconnect(&m_link->watchdog);
    // Without an open connection there is no closing to wait for. Deletion is still deferred,
    // because release can run inside one of the socket's own signals.
    if (!socket->isValid())
        return socket->deleteLater();
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // Frees the socket even if the far side never completes the close.
    QTimer::singleShot(CLOSING_TIME, socket, &QObject::deleteLater);
    socket->close();
}

} // namespace runtime
