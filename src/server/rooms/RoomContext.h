#pragma once

#include "server/rooms/RoomTypes.h"
#include "server/rules/Levels.h"
#include "server/rules/Progress.h"
#include "server/rules/Rules.h"
#include "server/rules/Wallet.h"
#include "server/social/Friends.h"
#include "server/social/Reports.h"
#include "server/social/RequestBook.h"

#include <functional>
#include <unordered_map>

namespace server {

class MatchRoom;
class ServiceRoom;

/// What all the game's rooms share: the host's services, the players' wallets and who plays where.
struct RoomContext {
    explicit RoomContext(RoomServices& services)
        : services(services),
          wallet(services.database, services.rules.newPlayer),
          levels(services.rules.levels),
          progress(services.database, wallet, levels, services.catalogue),
          friends(services.database, services.friendsOf),
          requests(services.database),
          reports(services.database, services.rules.reports)
    {
    }

    const Rules& rules() const { return services.rules; }
    const Catalogue& catalogue() const { return services.catalogue; }
    /// Where the player's XP stands among the levels.
    LevelProgress levelOf(const std::string& player) { return levels.at(wallet.state(player).xp); }

    /// The id of a brag on the social network, which the friends who follow it hand back.
    std::string newRewardId() const
    {
        constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
        constexpr int LENGTH = 16;
        std::string id;
        for (int letter = 0; letter < LENGTH; ++letter)
            id += LETTERS[services.random(LETTERS.size())];
        return id;
    }

    /// Files a challenge's invitations, so that the invited friends find it among their requests and the selector knows
    /// whom the sender asked today. `socialIds` are bare; only the sender's friends are filed.
    void recordGuess(const std::string& challenge, const std::string& sender, const std::vector<std::string>& socialIds,
                     Seconds now)
    {
        std::vector<std::string> recipients;
        for (const auto& id : friends.among(sender, socialIds))
            recipients.push_back("fb" + id);
        if (!recipients.empty())
            requests.recordGuess(challenge, sender, recipients, Friends::dayOf(now));
    }

    /// Counts a report of the accused's drawing. A report that bans the accused puts them out of every room at once:
    /// their client starts over, and meets the ban where the lobby begins.
    Reports::Outcome report(const std::string& reporter, const std::string& accused, const protocol::Bytes& picture,
                            Seconds now)
    {
        const auto outcome = reports.report(reporter, accused, picture, now, progress);
        if (outcome == Reports::Outcome::Ban && expel)
            expel(accused);
        return outcome;
    }

    /// Puts every connection of a player out of every room; set by whoever registers the rooms.
    std::function<void(const std::string& player)> expel;
    /// A copy, so that the rooms depend only on what it refers to.
    RoomServices services;
    Wallet wallet;
    Levels levels;
    Progress progress;
    Friends friends;
    RequestBook requests;
    Reports reports;
    struct Seat {
        MatchRoom* room;
        int member;
    };
    /// Where each player sits in a match; a player sits in one at most.
    std::unordered_map<std::string, Seat> seats;
    /// The service rooms of each player in the lobby; a player may be logged in more than once.
    std::unordered_map<std::string, std::vector<ServiceRoom*>> lobbies;
};

} // namespace server
