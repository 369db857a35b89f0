#pragma once

#include "server/host/Web.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace server {

class Host;

/// Listens on one port for the clients' sockets and for web pages, and runs the whole server on one thread.
class Network {
public:
    using Pages = std::function<WebResponse(const WebRequest&)>;

    struct Handlers {
        /// Called often, to move the rooms' clock on.
        std::function<void()> onTick;
        /// SIGHUP.
        std::function<void()> onReload;
        /// Once, when connections and signals are taken.
        std::function<void()> onReady;
    };

    /// Throws std::runtime_error if the address cannot be had.
    Network(Host& host, Pages pages, const std::string& address, std::uint16_t port);
    ~Network();

    std::string address() const;
    std::uint16_t port() const;

    /// Returns once stopped, by stop() or, when `handleSignals` is set, by SIGINT or SIGTERM.
    void run(Handlers handlers, bool handleSignals);
    /// May be called from any thread.
    void stop();

    /// Where Beast lives, out of every header.
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace server
