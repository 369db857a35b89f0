#include "server/storage/Database.h"

#include <fmt/format.h>

#include <condition_variable>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

void checkpointUntilStopped(const std::stop_token& stop, SQLite::Database connection)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any wake;
    while (!stop.stop_requested()) {
        wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
        connection.tryExec("PRAGMA wal_checkpoint(PASSIVE)");
    }
}

} // namespace

Database::Database(const std::string& file, std::span<const char* const> migrations)
    : m_connection(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS)
{
    // The automatic checkpoint is only a backstop, for writes so dense that the other thread never catches up.
    m_connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 50000;"
                      "PRAGMA foreign_keys = ON");
    migrate(migrations);
    if (file != IN_MEMORY)
        m_checkpointer = std::jthread(checkpointUntilStopped, SQLite::Database(file, SQLite::OPEN_READWRITE));
}

Database::Query::~Query()
{
    if (!m_cached)
        return;
    // A statement that is reset lets go of what it read, as one that is finished does.
    m_cached->statement.tryReset();
    try {
        // The next query binds what it has; a question mark that it leaves out reads NULL, as in a new statement.
        m_cached->statement.clearBindings();
    } catch (const SQLite::Exception&) {
        // Clearing cannot fail on a statement that was prepared; nothing is lost if it did.
    }
    m_cached->inUse = false;
}

Database::Query Database::prepared(const char* sql)
{
    const auto found = m_statements.find(std::string_view(sql));
    if (found == m_statements.end()) {
        auto cached = std::make_unique<Query::Cached>(Query::Cached{SQLite::Statement(m_connection, sql)});
        return Query(*m_statements.emplace(sql, std::move(cached)).first->second);
    }
    if (found->second->inUse)
        return Query(std::make_unique<SQLite::Statement>(m_connection, sql));
    return Query(*found->second);
}

void Database::migrate(std::span<const char* const> migrations)
{
    const std::size_t done = m_connection.execAndGet("PRAGMA user_version").getUInt();
    if (done > migrations.size())
        throw std::runtime_error(m_connection.getFilename() + " was written by a newer server");
    for (auto next = done; next < migrations.size(); ++next) {
        transaction([&] {
            m_connection.exec(migrations[next]);
            m_connection.exec(fmt::format("PRAGMA user_version = {}", next + 1));
        });
    }
}

} // namespace server
