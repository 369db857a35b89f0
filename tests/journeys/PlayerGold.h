#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>
#include <string>

namespace support {

/// The gold that the server's database holds for the player of that name.
inline int goldInDatabase(const std::string& databaseFile, const std::string& name)
{
    SQLite::Database database(databaseFile, SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT s.gold FROM players p JOIN player_state s ON s.player = p.id "
                                      "WHERE p.name = ?");
    query.bind(1, name);
    if (!query.executeStep())
        throw std::runtime_error(name + " is not in the database");
    return query.getColumn(0).getInt();
}

} // namespace support
