#include "cli/CommandLine.h"
#include "protocol/Limits.h"
#include "server/host/Server.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <sys/resource.h>

namespace {

std::string defaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/plumaroo/server";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/plumaroo/server";
}

/// "HOST:PORT", the host perhaps in brackets.
bool splitListen(const std::string& listen, server::Server::Options& options)
{
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon + 1 == listen.size())
        return false;
    auto host = listen.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    try {
        std::size_t used = 0;
        const int port = std::stoi(listen.substr(colon + 1), &used);
        if (used != listen.size() - colon - 1 || port < 0 || port > 65535 || host.empty())
            return false;
        options.address = host;
        options.port = static_cast<std::uint16_t>(port);
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

/// Each socket and each connection for web pages holds a descriptor, and a system's first allowance is often a
/// small part of what the server is meant to hold; the hard limit stays the operator's to set.
void allowDescriptors()
{
    constexpr auto WANTED = static_cast<rlim_t>(2 * protocol::limits::CLIENTS + 64);
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < WANTED) {
        limit.rlim_cur = std::min(WANTED, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Each purchase's statement takes SQLite a journal of 64 KB in memory for a moment. At the top of the heap that
/// would go back to the system after each, and its pages fault in again at the next, as often as players buy; so
/// freed memory stays at the top up to a bound.
void keepFreedMemory()
{
    constexpr int KEPT_BYTES = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("The Plumaroo game server: rooms, logins and player data for the game's clients.", "plumaroo-server");
    std::string listen = "127.0.0.1:8184";
    server::Server::Options options{.dataFolder = defaultDataFolder()};
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 picks a free one")->capture_default_str();
    app.add_option("--data", options.dataFolder, "folder of the server's state")->capture_default_str();
    app.add_option("--rules", options.rulesFile, "TOML file laid over the game's rules")->check(CLI::ExistingFile);
    app.add_option("--loops", options.loops, "event loops to run; as yet the first serves everything")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_flag("--sandbox", options.sandbox,
                 "run the stand-in social network and store: anyone may use any account and buy for nothing");
    app.set_version_flag("--version", std::string("plumaroo-server ") + PLUMAROO_VERSION);
    if (const auto exitCode = tools::readCommandLine(app, argc, argv))
        return *exitCode;

    if (!splitListen(listen, options)) {
        std::cerr << "plumaroo-server: --listen takes HOST:PORT, not " << listen << "\n";
        return 2;
    }
    // A write past the largest file that the system allows then fails as one to a full disk does, and only the
    // change that needed it is refused; the signal's default would end the server with every match on it.
    std::signal(SIGXFSZ, SIG_IGN);
    allowDescriptors();
    keepFreedMemory();
    // Standard output carries only the line that says where the server listens.
    spdlog::set_default_logger(spdlog::stderr_color_st("plumaroo-server"));
    try {
        server::Server server(options);
        server.run(true, [&] {
            std::cout << "listening on " << server.url() << std::endl;
            spdlog::info("serving{}", options.sandbox ? " with the stand-in social network and store" : "");
        });
        spdlog::info("stopped");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "plumaroo-server: " << error.what() << "\n";
        return 1;
    }
}
