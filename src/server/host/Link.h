#pragma once

#include <memory>
#include <string>

namespace server {

/// An encoded frame, shared by all its receivers.
using Packet = std::shared_ptr<const std::string>;

/// The way out to one client; neither operation calls back into the host.
class Link {
public:
    virtual ~Link() = default;

    /// Keeps the packet only if it cannot go at once, so that a room sends it to all its members without copying.
    virtual void send(const Packet& packet) = 0;
    /// Ends the connection after what was sent so far.
    virtual void close(const std::string& reason) = 0;
};

} // namespace server
