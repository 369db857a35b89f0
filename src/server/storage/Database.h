#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <span>
#include <string>
#include <thread>

namespace server {

/// The server's SQLite file: a commit outlives the process at once, and another thread waits for the disk.
class Database {
public:
    static constexpr const char* IN_MEMORY = ":memory:";

    /// Opens the file and runs the migrations that it has not seen yet.
    Database(const std::string& file, std::span<const char* const> migrations);

    /// Values are bound to the statement's question marks; step through the rows with executeStep().
    template <class... Values>
    SQLite::Statement query(const char* sql, const Values&... values)
    {
        SQLite::Statement statement(m_connection, sql);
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
        m_connection.exec("SAVEPOINT work");
        try {
            work();
            m_connection.exec("RELEASE work");
        } catch (...) {
            m_connection.tryExec("ROLLBACK TO work; RELEASE work");
            throw;
        }
    }

private:
    void migrate(std::span<const char* const> migrations);

    SQLite::Database m_connection;
    std::jthread m_checkpointer;
};

} // namespace server
