/*
 * Turns players' reports of drawings into warnings and warnings into bans, and tells both sides
 * what came of it. report() stores one report and, when enough reporters are waiting, calls warn()
 * in the same transaction. A report whose warning is NULL is still waiting; warn() stamps it with
 * the warning's id, which restarts the count. status() shows what is unseen, and takeWarning() and
 * takeOutcome() hand it over and mark it seen.
 */
#include "server/social/Reports.h"

#include "server/rules/Counter.h"
#include "server/rules/Picture.h"
#include "server/rules/Progress.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr double SECONDS_PER_DAY = 86'400;

} // namespace

bool Reports::isPicture(const protocol::Bytes& bytes) const
{
    return isJpegOf(bytes, m_rules.picture);
}

Reports::Outcome Reports::report(const std::string& reporter, const std::string& accused,
                                 const protocol::Bytes& picture, Seconds now, Progress& progress)
{
    // Refused before the database is touched, so a bad picture leaves no trace.
    if (reporter == accused || accused.empty() || !isPicture(picture))
        return Outcome::Refused;
    Outcome outcome = Outcome::Counted;
    m_database.transaction([&] {
        // One waiting report for each reporter and accused. After a warning has answered it, the
        // same reporter may report the same player again.
        if (m_database
                .query("SELECT 1 FROM reports WHERE reporter = ? AND accused = ? AND warning IS NULL", reporter,
                       accused)
                .executeStep()) {
            outcome = Outcome::Refused;
            // Leaves only the lambda; report() then returns the outcome set above.
            return;
        }
        auto insert = m_database.query("INSERT INTO reports (reporter, accused, made, picture) VALUES (?, ?, ?, ?)",
                                       reporter, accused, now.count());
        insert.bind(4, picture.data(), static_cast<int>(picture.size()));
        insert.exec();
        // Counts the row just inserted too. If the rules asked for 3 reporters, the third report
        // would itself bring the warning.
        auto pending = m_database.query(
            "SELECT count(DISTINCT reporter) FROM reports WHERE accused = ? AND warning IS NULL", accused);
        pending.executeStep();
        if (pending.getColumn(0).getInt() >= m_rules.reporters)
            outcome = warn(accused, picture, now, progress);
    });
    return outcome;
}

Reports::Outcome Reports::warn(const std::string& accused, const protocol::Bytes& picture, Seconds now,
                               Progress& progress)
{
    // The drawing that the warning shows is the one that tipped it.
    auto insert =
        m_database.query("INSERT INTO warnings (player, made, picture) VALUES (?, ?, ?)", accused, now.count());
    insert.bind(3, picture.data(), static_cast<int>(picture.size()));
    insert.exec();
    // Has to follow the insert directly, since another insert on the connection would change the
    // id it returns.
    auto last = m_database.query("SELECT last_insert_rowid()");
    last.executeStep();
    const auto warning = last.getColumn(0).getInt64();
    // Marks each waiting report as answered by this warning. The outcomes below are picked by this
    // id, so the update must come before them.
    m_database.run("UPDATE reports SET warning = ? WHERE accused = ? AND warning IS NULL", warning, accused);
    // Includes the warning just made, seen or not: with a limit of 3, the third one bans.
    auto warnings = m_database.query("SELECT count(*) FROM warnings WHERE player = ?", accused);
    warnings.executeStep();
    const bool ban = warnings.getColumn(0).getInt() >= m_rules.warningsToBan;
    if (ban) {
        // A player has one ban row; a further ban replaces its end, counted from now and not added
        // to the old end.
        m_database.run("INSERT INTO bans (player, until) VALUES (?, ?) ON CONFLICT (player) DO UPDATE SET "
                       "until = excluded.until",
                       accused, now.count() + m_rules.banDays * SECONDS_PER_DAY);
    }
    auto name = m_database.query("SELECT name FROM players WHERE id = ?", accused);
    const std::string shown = name.executeStep() ? name.getColumn(0).getString() : std::string();
    // DISTINCT gives each reporter one outcome for this warning. The name is copied, so a later
    // rename does not alter it, and it is empty when the accused has no player row.
    m_database.run("INSERT INTO report_outcomes (reporter, kind, name) SELECT DISTINCT reporter, ?, ? FROM reports "
                   "WHERE warning = ?",
                   std::string(ban ? "ban" : "warn"), shown, warning);
    progress.count(accused, counters::WARNINGS, 1);
    return ban ? Outcome::Ban : Outcome::Warning;
}

int Reports::warningsLeft(const std::string& player) const
{
    auto warnings = m_database.query("SELECT count(*) FROM warnings WHERE player = ?", player);
    warnings.executeStep();
    // Stays at 0 when the player has more warnings than the limit.
    return std::max(0, m_rules.warningsToBan - warnings.getColumn(0).getInt());
}

bool Reports::isBanned(const std::string& player, Seconds now) const
{
    // A ban ends by itself once now reaches until; its row may stay.
    return m_database.query("SELECT 1 FROM bans WHERE player = ? AND until > ?", player, now.count()).executeStep();
}

// The bits add up: a banned player with an unseen warning has 1 + 2 = 3. Reading the status marks
// nothing as seen.
int Reports::status(const std::string& player, Seconds now) const
{
    int status = isBanned(player, now) ? BANNED : 0;
    if (m_database.query("SELECT 1 FROM warnings WHERE player = ? AND seen = 0", player).executeStep())
        status |= WARNED;
    if (m_database.query("SELECT 1 FROM report_outcomes WHERE reporter = ? AND seen = 0", player).executeStep())
        status |= REPORT_PROCESSED;
    return status;
}

std::optional<protocol::Bytes> Reports::takeWarning(const std::string& player)
{
    auto row =
        m_database.query("SELECT picture FROM warnings WHERE player = ? AND seen = 0 ORDER BY id DESC LIMIT 1", player);
    if (!row.executeStep())
        return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(row.getColumn(0).getBlob());
    // The bytes are copied out while the row is still current, because the blob pointer belongs to
    // the statement.
    protocol::Bytes picture(data, data + row.getColumn(0).getBytes());
    // Marks older unseen warnings as well, so their pictures are not shown later.
    m_database.run("UPDATE warnings SET seen = 1 WHERE player = ?", player);
    return picture;
}

std::optional<std::pair<std::string, std::string>> Reports::takeOutcome(const std::string& player)
{
    auto row = m_database.query(
        "SELECT kind, name FROM report_outcomes WHERE reporter = ? AND seen = 0 ORDER BY id DESC LIMIT 1", player);
    if (!row.executeStep())
        return std::nullopt;
    std::pair outcome{row.getColumn(0).getString(), row.getColumn(1).getString()};
    // Clears the player's older outcomes too; only the latest is reported.
    m_database.run("UPDATE report_outcomes SET seen = 1 WHERE reporter = ?", player);
    return outcome;
}

} // namespace server
