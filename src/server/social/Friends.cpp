/*
 * Works out friendships by asking the social graph on each call, and records when and in which
 * weeks players were seen. The other friend queries build on of(), which speaks in prefixed server
 * ids, while among() takes and returns bare ones. The week numbers that seen() writes must come
 * from the same weekOf() as those given to activeIn().
 */
#include "server/social/Friends.h"

#include "server/storage/Database.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server {
namespace {

bool has(const std::vector<std::string>& list, const std::string& item)
{
    return std::ranges::find(list, item) != list.end();
}

constexpr std::string_view SOCIAL_PREFIX = "fb";
constexpr double SECONDS_PER_DAY = 86'400;
/// 1970-01-01 was a Thursday: four days after a Sunday.
constexpr std::int64_t DAYS_AFTER_SUNDAY = 4;
constexpr std::int64_t DAYS_PER_WEEK = 7;

} // namespace

std::vector<std::string> Friends::of(const std::string& player) const
{
    std::vector<std::string> friends;
    if (!m_graph || !player.starts_with(SOCIAL_PREFIX))
        return friends;
    // "fb100001" is asked about as "100001", and the answers get the prefix back.
    for (const auto& id : m_graph(player.substr(SOCIAL_PREFIX.size())))
        friends.push_back(std::string(SOCIAL_PREFIX) + id);
    return friends;
}

bool Friends::areFriends(const std::string& player, const std::string& other) const
{
    return player != other && has(of(player), other);
}

std::vector<std::string> Friends::among(const std::string& player, const std::vector<std::string>& ids) const
{
    const auto friends = of(player);
    std::vector<std::string> found;
    for (const auto& id : ids) {
        if (has(friends, std::string(SOCIAL_PREFIX) + id) && !has(found, id))
            found.push_back(id);
    }
    return found;
}

void Friends::seen(const std::string& player, Seconds now)
{
    m_database.run("UPDATE players SET last_seen = ? WHERE id = ?", now.count(), player);
    m_database.run("INSERT OR IGNORE INTO player_weeks (player, week) VALUES (?, ?)", player, weekOf(now));
}

int Friends::activeIn(const std::string& player, std::int64_t week) const
{
    int active = 0;
    for (const auto& id : of(player)) {
        if (m_database.query("SELECT 1 FROM player_weeks WHERE player = ? AND week = ?", id, week).executeStep())
            ++active;
    }
    return active;
}

std::int64_t Friends::dayOf(Seconds time)
{
    // Floor, not truncation, so that one second before 1970 is day -1 and not day 0.
    return static_cast<std::int64_t>(std::floor(time.count() / SECONDS_PER_DAY));
}

std::int64_t Friends::weekOf(Seconds time)
{
    // Day 0 gives 4 and so week 0; day 3, the first Sunday, gives 7 and so week 1.
    const auto days = dayOf(time) + DAYS_AFTER_SUNDAY;
    // Integer division rounds towards zero, so negative values are shifted first: -1 becomes -7 /
    // 7 = -1, where -1 / 7 would be 0.
    return days >= 0 ? days / DAYS_PER_WEEK : (days - DAYS_PER_WEEK + 1) / DAYS_PER_WEEK;
}

std::string Friends::utcText(double seconds)
{
    const auto time = std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(std::floor(seconds))));
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", time);
}

} // namespace server
