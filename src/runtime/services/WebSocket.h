#pragma once

#include "runtime/core/Scheduler.h"

#include <string_view>

namespace runtime {

/// A ws or wss connection that carries binary messages. Each handler runs as an event of its own, in order.
class WebSocket : public Object {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& bytes)> onMessage;
        /// Once, after the last message: the far side closed, went silent or could not be reached.
        std::function<void(const std::string& reason)> onClosed;
    };

    struct Options {
        /// The connection ends when opening it, or hearing from the far side, takes longer.
        Milliseconds timeout = 30'000;
        std::size_t maxMessageBytes = std::size_t{16} * 1024 * 1024;
    };

    WebSocket(const std::string& url, Handlers handlers, Options options);
    WebSocket(const std::string& url, Handlers handlers);
    ~WebSocket() override;

    /// Does nothing unless the connection is open.
    void send(std::string_view bytes);
    /// What was sent still goes out; no handler runs any more.
    void close();

private:
    struct Link;

    void watch(Milliseconds timeout);
    void end(const std::string& reason);
    void release();

    std::shared_ptr<Handlers> m_handlers;

    std::unique_ptr<Link> m_link;
    int m_silentChecks = 0;
};

} // namespace runtime
