#pragma once

#include "support/ChildProcess.h"

#include <cstdint>
#include <memory>
#include <string>

namespace support {

/// The real game server on a port of its own, with the stand-in social network and store, in a temporary folder
/// that it takes away at the end.
class ServerProcess {
public:
    /// With `rules`, a TOML text laid over the game's rules.
    explicit ServerProcess(const std::string& rules = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& url() const { return m_url; }
    std::uint16_t port() const { return static_cast<std::uint16_t>(std::stoi(m_url.substr(m_url.rfind(':') + 1))); }
    /// The temporary folder; the server keeps its state in its "data" folder.
    const std::string& folder() const { return m_folder; }
    std::string database() const { return m_folder + "/data/plumaroo.db"; }

    /// The process while it runs; 0 once it was killed.
    int pid() const { return m_process ? m_process->pid() : 0; }

    /// Ends the server with SIGKILL, as a power cut would.
    void kill();
    /// Starts the server again on the same folder and port, once it is down.
    void restart();
    /// Whether the server runs: it was not killed and has not ended by itself.
    bool running();

private:
    void start(const std::string& address);

    std::string m_folder;
    std::string m_rules;
    std::string m_url;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace support
