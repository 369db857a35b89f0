#pragma once

#include "server/host/Web.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {
class Database;
}

namespace server::sandbox {

/// A person of the stand-in social network.
struct SocialAccount {
    /// Digits only.
    std::string id;
    std::string name;
    std::string firstName;
    std::string gender;
    /// Whether the person plays the game; anyone who logs in to the server does.
    bool hasGame = false;
    std::uint32_t colour = 0;
};

/// The stand-in social network: a dozen people and their friendships, access tokens, the graph calls and pictures.
class SocialNetwork {
public:
    explicit SocialNetwork(Database& database);

    const std::vector<SocialAccount>& accounts() const { return m_accounts; }
    const SocialAccount* account(std::string_view id) const;
    std::vector<const SocialAccount*> friendsOf(const SocialAccount& account) const;

    /// A new token for the account; only its hash is kept.
    std::string logIn(const SocialAccount& account);
    /// The account that the token stands for, if it is valid.
    const SocialAccount* holderOf(const std::string& token) const;

    /// Answers the paths below protocol::sandbox's social paths; nothing for any other path.
    std::optional<WebResponse> answer(const WebRequest& request);

private:
    WebResponse answerGraph(const WebRequest& request, std::string_view path);
    WebResponse answerAccounts() const;
    WebResponse answerLogin(const WebRequest& request);
    WebResponse answerLogout(const WebRequest& request);
    WebResponse answerPosts(const WebRequest& request) const;
    WebResponse answerRequests(const WebRequest& request) const;
    WebResponse post(const SocialAccount& account, std::string_view path, const protocol::Pairs& parameters);
    /// Sends an app request to those of `to` who are the account's friends.
    WebResponse sendRequest(const SocialAccount& account, const protocol::Pairs& parameters);
    bool playsGame(const SocialAccount& account) const;

    Database& m_database;
    std::vector<SocialAccount> m_accounts;
    std::vector<std::pair<std::string, std::string>> m_friendships;
};

} // namespace server::sandbox
