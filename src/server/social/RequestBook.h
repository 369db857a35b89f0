#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

class Database;
class Wallet;

/// The social requests that players sent each other: gifts, asks for a gift, invitations and challenges to guess.
/// A request is kept once for each recipient, and a sender reaches each recipient once a day with each kind.
class RequestBook {
public:
    static constexpr std::string_view GIFT = "GIFT";
    static constexpr std::string_view ASK = "ASK";
    static constexpr std::string_view INVITE = "INVITE";
    static constexpr std::string_view GUESS = "GUESS";

    /// One open request for the player, its sender as the bare social id.
    struct Open {
        std::string request;
        std::string sender;
        std::string kind;
    };

    explicit RequestBook(Database& database) : m_database(database) {}

    /// Whether a client's request id may be stored: plain and not too long.
    static bool isRequestId(std::string_view id);

    /// Stores the request for each recipient (server ids) who was not sent one of the kind on that day; gives those.
    /// The caller has checked the kind and that the recipients are the sender's friends.
    std::vector<std::string> record(const std::string& request, const std::string& sender,
                                    const std::vector<std::string>& recipients, std::string_view kind,
                                    std::int64_t day);
    /// A challenge's invitation: its request id is the challenge's id, and it lists until guessed or ended.
    std::vector<std::string> recordGuess(const std::string& challenge, const std::string& sender,
                                         const std::vector<std::string>& recipients, std::int64_t day)
    {
        return record(challenge, sender, recipients, GUESS, day);
    }

    /// Bare social ids that the sender sent the kind to on that day.
    std::vector<std::string> sentOn(const std::string& sender, std::string_view kind, std::int64_t day) const;
    bool wasSent(const std::string& sender, const std::string& recipient, std::string_view kind,
                 std::int64_t day) const;
    /// The recipient's open requests of the kinds, oldest first. Invitations are never open.
    std::vector<Open> openFor(const std::string& recipient, const std::set<std::string>& kinds, double now) const;

    /// Pays the recipient its gift and closes it, once: nothing when it was paid or is not the recipient's.
    std::optional<int> acceptGift(const std::string& recipient, const std::string& request, Wallet& wallet, int gold);
    /// Closes the ask that `asker` sent to `recipient`; whether it was open.
    bool closeAsk(const std::string& recipient, const std::string& request, const std::string& asker);

private:
    Database& m_database;
};

} // namespace server
