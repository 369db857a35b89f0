#pragma once

#include "server/host/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server {

class Database;

/// The social ids of a person's friends on the social network; empty where the server has none.
using SocialGraph = std::function<std::vector<std::string>(const std::string& socialId)>;

/// Who is whose friend, asked of the social network and never of a client, and when each player was last seen.
class Friends {
public:
    Friends(Database& database, SocialGraph graph) : m_database(database), m_graph(std::move(graph)) {}

    /// Server ids ("fb" and the social id); a guest has no friends.
    std::vector<std::string> of(const std::string& player) const;
    bool areFriends(const std::string& player, const std::string& other) const;
    /// The bare social ids among `ids` who are the player's friends, in their order and without repeats.
    std::vector<std::string> among(const std::string& player, const std::vector<std::string>& ids) const;

    /// Marks the player as seen now, in this week too.
    void seen(const std::string& player, Seconds now);
    /// Of the player's friends, how many played in the week.
    int activeIn(const std::string& player, std::int64_t week) const;

    /// Weeks run from Sunday 00:00 UTC.
    static std::int64_t weekOf(Seconds time);
    static std::int64_t dayOf(Seconds time);
    /// "YYYY-MM-DD HH:MM:SS" in UTC.
    static std::string utcText(double seconds);

private:
    Database& m_database;
    SocialGraph m_graph;
};

} // namespace server
