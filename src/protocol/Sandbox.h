#pragma once

#include <string_view>

/// Where a server with `--sandbox` answers for the social network and the store, and the names both ends use.
namespace protocol::sandbox {

/// The social network's host name; the client sends what it asks of this host to GRAPH_PATH on the server.
constexpr std::string_view GRAPH_HOST = "graph.social.test";
constexpr std::string_view GRAPH_PATH = "/sandbox/graph";
/// GET: the accounts to choose from. POST `account`: an access token for it. POST `access_token`: ends it.
constexpr std::string_view ACCOUNTS_PATH = "/sandbox/social/accounts";
constexpr std::string_view LOGIN_PATH = "/sandbox/social/login";
constexpr std::string_view LOGOUT_PATH = "/sandbox/social/logout";
/// GET `account`: what was posted as that account, oldest first.
constexpr std::string_view POSTS_PATH = "/sandbox/social/posts";
/// GET `account`: the app requests sent to that account, newest first, each with the launch parameters that open the
/// game on it. The graph's POST "/me/apprequests" (`to`, `message`, `title`, `data`) sends one.
constexpr std::string_view REQUESTS_PATH = "/sandbox/social/requests";
/// The address of the game's page on the social network, which a followed request opens with its ids in the query.
constexpr std::string_view GAME_PAGE = "https://apps.social.test/plumaroo/";
/// POST `product`: a signed receipt of its purchase.
constexpr std::string_view PURCHASE_PATH = "/sandbox/store/purchase";

/// The products of the store are named after the game's bundle.
constexpr std::string_view BUNDLE_ID = "net.plumaroo.game";

} // namespace protocol::sandbox
