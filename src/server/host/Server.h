#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace server {

class RoomRegistry;
struct RoomServices;

/// The whole server: storage, rules, rooms, logins, pages and the network, on the thread that runs it.
class Server {
public:
    struct Options {
        std::string address = "127.0.0.1";
        std::uint16_t port = 8184;
        /// The server's state; held against other servers.
        std::string dataFolder;
        /// Laid over the rules of the share folder.
        std::string rulesFile;
        /// Where rules.toml, catalogue.toml and words/ lie; empty for the one beside the program.
        std::string shareFolder;
        /// The stand-in social network and store. Anyone may use any of its accounts and buy for nothing.
        bool sandbox = false;
        /// Event loops to run, each on a thread of its own. Loop 0 serves every room and connection; the others take
        /// only what is handed over to them, which as yet is nothing, so one is the default.
        unsigned loops = 1;
    };
    using RoomTypes = std::function<void(RoomRegistry&, RoomServices&)>;

    /// Throws std::runtime_error with a line for the operator if anything cannot be had.
    explicit Server(Options options);
    Server(Options options, const RoomTypes& addRoomTypes);
    ~Server();

    /// Such as "http://127.0.0.1:8184".
    std::string url() const;

    /// Returns once stopped; `onReady` runs when clients can connect.
    void run(bool handleSignals, const std::function<void()>& onReady = nullptr);
    /// May be called from any thread.
    void stop();
    /// Rereads the access switches of the rules.
    void reloadAccess();

    /// The share folder beside the running program.
    static std::string defaultShareFolder();
    /// One loop for each of the machine's cores.
    static unsigned defaultLoops() { return std::max(1U, std::thread::hardware_concurrency()); }

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server
