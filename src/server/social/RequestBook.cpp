/*
 * Keeps the requests that players send each other, with the day they were sent and whether they
 * still await an answer. record() stores one row for each recipient, openFor() lists the
 * unanswered ones, and acceptGift() and closeAsk() close them. Closing is an UPDATE that matches
 * only open rows, so its row count tells a first answer from a repeat.
 */
#include "server/social/RequestBook.h"

#include "server/rules/Wallet.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t REQUEST_ID_BYTES = 64;
constexpr std::string_view SOCIAL_PREFIX = "fb";

bool isIdCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

} // namespace

// Accepts 1 to 64 ASCII letters, digits, underscores or hyphens, whatever the locale.
bool RequestBook::isRequestId(std::string_view id)
{
    return !id.empty() && id.size() <= REQUEST_ID_BYTES && std::ranges::all_of(id, isIdCharacter);
}

// Returns only the recipients whose row was new. An insert that is ignored changes no rows and
// leaves its recipient out, so a repeated call does not report them again. A malformed request id
// stores nothing and returns an empty list.
std::vector<std::string> RequestBook::record(const std::string& request, const std::string& sender,
                                             const std::vector<std::string>& recipients, std::string_view kind,
                                             std::int64_t day)
{
    std::vector<std::string> stored;
    if (!isRequestId(request))
        return stored;
    // A GIFT or ASK is open until answered; nobody answers an invitation.
    const bool open = kind != INVITE;
    m_database.transaction([&] {
        for (const auto& recipient : recipients) {
            if (m_database.run("INSERT OR IGNORE INTO social_requests (request, sender, recipient, kind, day, open) "
                               "VALUES (?, ?, ?, ?, ?, ?)",
                               request, sender, recipient, std::string(kind), day, open) > 0)
                stored.push_back(recipient);
        }
    });
    return stored;
}

// Gives recipients without the "fb" prefix, and an id that lacks it as it stands. The day must be
// numbered as it was for record(), since it is matched exactly.
std::vector<std::string> RequestBook::sentOn(const std::string& sender, std::string_view kind, std::int64_t day) const
{
    std::vector<std::string> ids;
    auto rows = m_database.query("SELECT recipient FROM social_requests WHERE sender = ? AND kind = ? AND day = ? "
                                 "ORDER BY recipient",
                                 sender, std::string(kind), day);
    while (rows.executeStep()) {
        const auto recipient = rows.getColumn(0).getString();
        ids.push_back(recipient.starts_with(SOCIAL_PREFIX) ? recipient.substr(SOCIAL_PREFIX.size()) : recipient);
    }
    return ids;
}

bool RequestBook::wasSent(const std::string& sender, const std::string& recipient, std::string_view kind,
                          std::int64_t day) const
{
    return m_database
        .query("SELECT 1 FROM social_requests WHERE sender = ? AND recipient = ? AND kind = ? AND day = ?", sender,
               recipient, std::string(kind), day)
        .executeStep();
}

// The query drops challenges that have ended or that the recipient has finished; the loop then
// keeps the wanted kinds. Rows come in the order they were stored.
std::vector<RequestBook::Open> RequestBook::openFor(const std::string& recipient, const std::set<std::string>& kinds,
                                                    double now) const
{
    // A challenge lists while it runs and the player has neither won it nor used up its attempts.
    auto rows = m_database.query(
        "SELECT r.request, r.sender, r.kind FROM social_requests r WHERE r.recipient = ? AND r.open = 1 AND "
        "(r.kind <> 'GUESS' OR (EXISTS (SELECT 1 FROM challenges c WHERE c.id = r.request AND c.ends > ?) AND "
        "NOT EXISTS (SELECT 1 FROM challenge_players p WHERE p.challenge = r.request AND p.player = r.recipient "
        "AND p.status >= 2))) ORDER BY r.rowid",
        recipient, now);
    std::vector<Open> open;
    while (rows.executeStep()) {
        Open entry{rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString()};
        // An invitation is left out even when the caller asks for that kind.
        if (!kinds.contains(entry.kind) || entry.kind == INVITE)
            continue;
        // The listed sender is a bare social id, while the stored one keeps its prefix.
        if (entry.sender.starts_with(SOCIAL_PREFIX))
            entry.sender.erase(0, SOCIAL_PREFIX.size());
        open.push_back(std::move(entry));
    }
    return open;
}

// Returns the gold balance after the payment, or nothing when no open gift matches: an unknown
// request, another player's, another kind or one already accepted.
std::optional<int> RequestBook::acceptGift(const std::string& recipient, const std::string& request, Wallet& wallet,
                                           int gold)
{
    std::optional<int> balance;
    m_database.transaction([&] {
        // Closed before it is paid, in the same transaction, so that no repeat pays twice.
        if (m_database.run("UPDATE social_requests SET open = 0 WHERE request = ? AND recipient = ? AND kind = ? "
                           "AND open = 1",
                           request, recipient, std::string(GIFT)) == 0)
            return;
        // Runs only if the update closed a row. If the transaction fails, the gift is open again
        // and can still be accepted.
        wallet.credit(recipient, gold, 0);
        balance = wallet.state(recipient).gold;
    });
    return balance;
}

// True only for the call that closes the request. The asker is compared with the stored sender, so
// it needs the same form as was given to record(), not the shortened one from openFor().
bool RequestBook::closeAsk(const std::string& recipient, const std::string& request, const std::string& asker)
{
    return m_database.run("UPDATE social_requests SET open = 0 WHERE request = ? AND recipient = ? AND sender = ? "
                          "AND kind = ? AND open = 1",
                          request, recipient, asker, std::string(ASK)) > 0;
}

} // namespace server
