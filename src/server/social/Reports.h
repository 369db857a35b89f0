#pragma once

#include "protocol/Message.h"
#include "server/host/Scheduler.h"
#include "server/rules/Rules.h"

#include <optional>
#include <string>

namespace server {

class Database;
class Progress;

/// Reports of drawings, the warnings that enough reporters make, and the bans that enough warnings make.
class Reports {
public:
    /// The bits of the lobby's reporting status.
    enum Status : int { BANNED = 1, WARNED = 2, REPORT_PROCESSED = 4 };
    enum class Outcome { Refused, Counted, Warning, Ban };

    Reports(Database& database, const Rules::Reports& rules) : m_database(database), m_rules(rules) {}

    /// A JPEG of exactly the reported picture's size, and no larger than its limit.
    bool isPicture(const protocol::Bytes& bytes) const;
    /// Counts once for each reporter until the next warning; a player cannot report itself.
    Outcome report(const std::string& reporter, const std::string& accused, const protocol::Bytes& picture, Seconds now,
                   Progress& progress);

    bool isBanned(const std::string& player, Seconds now) const;
    /// How many more warnings would ban the player.
    int warningsLeft(const std::string& player) const;
    int status(const std::string& player, Seconds now) const;
    /// The latest unseen warning's picture; every warning counts as seen afterwards.
    std::optional<protocol::Bytes> takeWarning(const std::string& player);
    /// "warn" or "ban" and the reported player's name, for the latest outcome of the player's reports.
    std::optional<std::pair<std::string, std::string>> takeOutcome(const std::string& player);

private:
    /// Warns the accused for the reports not yet answered, and bans them at the last warning; within the report's
    /// transaction.
    Outcome warn(const std::string& accused, const protocol::Bytes& picture, Seconds now, Progress& progress);

    Database& m_database;
    const Rules::Reports& m_rules;
};

} // namespace server
