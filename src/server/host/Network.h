#pragma once

#include "server/host/Web.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace server {

class Handover;
class Host;

/// Listens on one port for the clients' sockets and for web pages, and runs the server's event loops: loop 0 on the
/// thread that calls run(), which serves every connection, and each other loop on a thread of its own.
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
    Network(Host& host, Pages pages, const std::string& address, std::uint16_t port, unsigned loops = 1);
    ~Network();

    std::string address() const;
    std::uint16_t port() const;

    /// Returns once stopped, by stop() or, when `handleSignals` is set, by SIGINT or SIGTERM.
    void run(Handlers handlers, bool handleSignals);
    /// May be called from any thread.
    void stop();
    /// The way between the loops; tasks handed to a loop before run() wait for it.
    Handover& handover();

    /// Where Beast lives, out of every header.
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace server
