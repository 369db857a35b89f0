#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

namespace server {

/// The server's SQLite file: a commit outlives the process at once, and another thread waits for the disk.
class Database {
public:
    static constexpr const char* IN_MEMORY = ":memory:";

    /// Opens the file and runs the migrations that it has not seen yet.
    Database(const std::string& file, std::span<const char* const> migrations);

    /// A statement with its values bound, prepared once for the connection and reset when the query ends; a
    /// statement that is still in use is prepared anew.
    class Query {
    public:
        Query(Query&& other) noexcept : m_cached(std::exchange(other.m_cached, nullptr)), m_own(std::move(other.m_own))
        {
        }
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;
        Query& operator=(Query&&) = delete;
        ~Query();

        SQLite::Statement& statement() { return m_own ? *m_own : m_cached->statement; }
        operator SQLite::Statement&() { return statement(); }
        template <class... Values>
        void bind(int index, const Values&... values)
        {
            statement().bind(index, values...);
        }
        bool executeStep() { return statement().executeStep(); }
        SQLite::Column getColumn(int index) { return statement().getColumn(index); }
        int exec() { return statement().exec(); }

    private:
        friend class Database;
        struct Cached {
            SQLite::Statement statement;
            bool inUse = false;
        };

        explicit Query(Cached& cached) : m_cached(&cached) { cached.inUse = true; }
        explicit Query(std::unique_ptr<SQLite::Statement> own) : m_own(std::move(own)) {}

        Cached* m_cached = nullptr;
        std::unique_ptr<SQLite::Statement> m_own;
    };

    /// Values are bound to the statement's question marks; step through the rows with executeStep().
    template <class... Values>
    Query query(const char* sql, const Values&... values)
    {
        Query statement = prepared(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Gives the number of rows changed.
    template <class... Values>
    int run(const char* sql, const Values&... values)
    {
        return query(sql, values...).exec();
    }

    /// All that the work changes is kept, or none of it if the work throws. Transactions nest.
    template <class Work>
    void transaction(Work&& work)
    {
        query("SAVEPOINT work").exec();
        try {
            work();
            query("RELEASE work").exec();
        } catch (...) {
            m_connection.tryExec("ROLLBACK TO work; RELEASE work");
            throw;
        }
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Query prepared(const char* sql);
    void migrate(std::span<const char* const> migrations);

    SQLite::Database m_connection;
    /// After the connection, so that the statements end before it.
    std::unordered_map<std::string, std::unique_ptr<Query::Cached>, TextHash, std::equal_to<>> m_statements;
    std::jthread m_checkpointer;
};

} // namespace server
