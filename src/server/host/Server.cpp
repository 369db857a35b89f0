#include "server/host/Server.h"

#include "protocol/Sandbox.h"
#include "server/host/Accounts.h"
#include "server/host/Crypto.h"
#include "server/host/Host.h"
#include "server/host/Network.h"
#include "server/host/Vault.h"
#include "server/host/WebRoot.h"
#include "server/rooms/RoomTypes.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Rules.h"
#include "server/sandbox/SocialNetwork.h"
#include "server/sandbox/Store.h"
#include "server/storage/DataFolder.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace server {
namespace {

Seconds wallClock()
{
    return std::chrono::system_clock::now().time_since_epoch();
}

} // namespace

/// In the order in which they are made; each may use those before it.
struct Server::Parts {
    // Members are initialised in the order of their declaration, so shareFolder is ready for
    // loadRules() and social for socialCheck(). The store's lambda reads `vault`, which is made
    // after the store because it takes the store's key, so the lambda must not be called before
    // the vault exists.
    explicit Parts(Options given)
        : options(std::move(given)),
          shareFolder(options.shareFolder.empty() ? defaultShareFolder() : options.shareFolder),
          folder(options.dataFolder),
          database(folder.databaseFile(), MIGRATIONS),
          rules(loadRules()),
          catalogue(Catalogue::load(shareFolder)),
          social(options.sandbox ? std::make_unique<sandbox::SocialNetwork>(database) : nullptr),
          store(options.sandbox
                    ? std::make_unique<sandbox::Store>(database, [this](auto id) { return vault->sells(id); })
                    : nullptr),
          vault(std::make_unique<Vault>(database, catalogue, std::string(protocol::sandbox::BUNDLE_ID),
                                        store ? std::optional(store->key()) : std::nullopt)),
          host(registry, accounts, *vault, socialCheck()),
          network(
              host, [this](const WebRequest& request) { return answer(request); }, options.address, options.port,
              options.loops)
    {
    }

    Rules loadRules() const { return Rules::load(shareFolder + "/rules.toml", options.rulesFile); }

    Host::SocialCheck socialCheck()
    {
        if (!social)
            return nullptr;
        return [this](const std::string& token) -> std::optional<Host::SocialIdentity> {
            const auto* holder = social->holderOf(token);
            if (!holder)
                return std::nullopt;
            return Host::SocialIdentity{holder->id, holder->gender};
        };
    }

    SocialGraph socialGraph()
    {
        if (!social)
            return nullptr;
        return [this](const std::string& socialId) {
            std::vector<std::string> ids;
            if (const auto* person = social->account(socialId))
                for (const auto* friendOf : social->friendsOf(*person))
                    ids.push_back(friendOf->id);
            return ids;
        };
    }

    WebResponse answer(const WebRequest& request)
    {
        if (request.path.starts_with("/sandbox/")) {
            auto answered = social ? social->answer(request) : std::nullopt;
            if (!answered && store)
                answered = store->answer(request);
            if (!social)
                return WebResponse::error(404, "The server runs without the stand-in social network and store");
            return answered ? *answered : WebResponse::notFound();
        }
        return webRoot.answer(request);
    }

    Options options;
    std::string shareFolder;
    DataFolder folder;
    Database database;
    Rules rules;
    Catalogue catalogue;
    // Starts at the present time, as run() advances it by its distance from the wall clock; from
    // zero, the first tick would span decades.
    Scheduler scheduler{wallClock()};
    RoomRegistry registry{scheduler};
    Accounts accounts{database};
    std::unique_ptr<sandbox::SocialNetwork> social;
    std::unique_ptr<sandbox::Store> store;
    std::unique_ptr<Vault> vault;
    Host host;
    WebRoot webRoot{shareFolder + "/web"};
    RoomServices services{database, rules, catalogue, randomBelow, socialGraph()};
    // Declared last and so destroyed first, while the parts that its callbacks use are still
    // there.
    Network network;
};

Server::Server(Options options) : Server(std::move(options), registerRoomTypes) {}

Server::Server(Options options, const RoomTypes& addRoomTypes) : m_parts(std::make_unique<Parts>(std::move(options)))
{
    if (addRoomTypes)
        addRoomTypes(m_parts->registry, m_parts->services);
}

Server::~Server() = default;

std::string Server::url() const
{
    return fmt::format("http://{}:{}", m_parts->network.address(), m_parts->network.port());
}

void Server::run(bool handleSignals, const std::function<void()>& onReady)
{
    auto& scheduler = m_parts->scheduler;
    // With the scheduler at 100 s and the wall clock at 103 s, a tick advances it by 3 s. A clock
    // set back to 95 s would give -5 s, so the advance is held at zero.
    m_parts->network.run(
        {.onTick = [&scheduler] { scheduler.advance(std::max(Seconds(), wallClock() - scheduler.now())); },
         .onReload = [this] { reloadAccess(); },
         .onReady = onReady},
        handleSignals);
}

void Server::stop()
{
    m_parts->network.stop();
}

void Server::reloadAccess()
{
    try {
        // Only the access part of the freshly loaded rules is taken. A load that throws does so
        // before the assignment, so the old switches remain.
        m_parts->rules.access = m_parts->loadRules().access;
        spdlog::info("access reread: maintenance {}, oldest version {}", m_parts->rules.access.maintenance,
                     m_parts->rules.access.oldestVersion);
    } catch (const std::exception& error) {
        spdlog::error("the rules could not be reread, so they stay as they were: {}", error.what());
    }
}

std::string Server::defaultShareFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /opt/game/bin/server gives a folder under /opt/game/share. If the link cannot
    // be read, the result is a path relative to the working directory.
    return (program.parent_path().parent_path() / "share" / "plumaroo").string();
}

} // namespace server
