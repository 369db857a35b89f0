/*
 * Plays a small social network with a fixed cast of people, keeping tokens, posts and app requests
 * in the database. answer() chooses a handler by path, and graph calls go on to answerGraph(),
 * which turns an access token into its holder before it serves anything under "/me". A POST there
 * runs through post(), which logs it, and on to sendRequest() when it is an app request. People
 * and friendships are copied in at construction and not changed afterwards, so the account
 * pointers that the methods pass around stay valid as long as the network does.
 */
#include "server/sandbox/SocialNetwork.h"

#include "protocol/Sandbox.h"
#include "server/host/Accounts.h"
#include "server/host/Crypto.h"
#include "server/sandbox/Portrait.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server::sandbox {
namespace {

using nlohmann::json;
namespace paths = protocol::sandbox;

constexpr std::size_t TOKEN_BYTES = 24;
/// After the leading 1, so that an id never starts with 0.
constexpr int REQUEST_ID_DIGITS = 14;
// One size for every picture: a picture call's own parameters are not read, so they change
// nothing.
constexpr int PICTURE_SIZE = 100;
constexpr std::uint32_t FIGURE = 0xFFF4E6;

// Order matters: seededFriendships() names people by their position here, so a new person belongs
// at the end, or the friendships shift to others. Ids must be distinct, because a lookup stops at
// the first match. The list is built during static initialisation, so no static object of another
// source file may construct a SocialNetwork, as it could run before this list exists.
const std::vector<SocialAccount> PEOPLE = {
    {"100001", "Mia Thornbury", "Mia", "female", true, 0xE5533D},
    {"100002", "Leo Castellan", "Leo", "male", true, 0x2E86DE},
    {"100003", "Ava Whitlock", "Ava", "female", true, 0x8E44AD},
    {"100004", "Noah Brightwater", "Noah", "male", true, 0x27AE60},
    {"100005", "Zoe Fairbanks", "Zoe", "female", true, 0xF39C12},
    {"100006", "Omar Haddad", "Omar", "male", true, 0x16A085},
    {"100007", "Ines Moreau", "Ines", "female", false, 0xD35400},
    {"100008", "Kenji Arata", "Kenji", "male", false, 0x34495E},
    {"100009", "Priya Raman", "Priya", "female", true, 0xC0392B},
    {"100010", "Tom Ashdown", "Tom", "male", false, 0x7F8C8D},
    {"100011", "Lena Vogel", "Lena", "female", false, 0x1ABC9C},
    {"100012", "Sam Okafor", "Sam", "male", true, 0x2C3E50},
};

/// The first six all know each other; everyone else knows a few of them.
std::vector<std::pair<std::string, std::string>> seededFriendships()
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Starting second at first + 1 gives each pair once, 5 + 4 + 3 + 2 + 1 = 15 pairs. friendsOf()
    // relies on that: a pair stored in both orders would list the same friend twice.
    for (int first = 1; first <= 6; ++first)
        for (int second = first + 1; second <= 6; ++second)
            pairs.emplace_back(PEOPLE[first - 1].id, PEOPLE[second - 1].id);
    // Positions count from 1, hence the - 1 below: {1, 7} joins 100001 and 100007. The first entry
    // spells out std::pair because the element type is deduced from it; bare braces alone give
    // nothing to deduce from.
    for (const auto& [first, second] : {std::pair{1, 7},
                                        {1, 8},
                                        {1, 9},
                                        {1, 10},
                                        {2, 9},
                                        {2, 11},
                                        {2, 12},
                                        {3, 7},
                                        {3, 12},
                                        {4, 8},
                                        {5, 11},
                                        {6, 10},
                                        {9, 12}})
        pairs.emplace_back(PEOPLE[first - 1].id, PEOPLE[second - 1].id);
    return pairs;
}

// The link ends like "/100001/picture", a form that answerGraph() serves without an access token,
// so a client can load it as a plain image.
std::string pictureUrl(const SocialAccount& account)
{
    return fmt::format("https://{}/{}/picture", paths::GRAPH_HOST, account.id);
}

// Splits the comma-separated "fields" parameter, or the defaults when it is absent or empty. The
// names come back unchecked; an unknown or empty one is passed over later, when the record is
// built.
std::vector<std::string> fieldsOf(const WebRequest& request, const char* defaults)
{
    std::vector<std::string> fields;
    const auto& asked = request.parameter("fields");
    std::string_view list = asked.empty() ? std::string_view(defaults) : std::string_view(asked);
    while (!list.empty()) {
        // Without a comma, find() gives npos, which min() turns into the rest of the list. For
        // "id,name" the first pass takes 2 characters and removes 3; the second takes "name" and
        // removes min(5, 4) = 4, which ends the loop.
        const auto comma = std::min(list.find(','), list.size());
        fields.emplace_back(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return fields;
}

WebResponse pictureOf(const SocialAccount& account)
{
    return {.contentType = "image/png", .body = portraitPng(account.colour, FIGURE, PICTURE_SIZE)};
}

// Serves for a missing token as well as an unknown one, since holderOf() gives null for both.
WebResponse badToken()
{
    return WebResponse::error(401, "The access token is not valid");
}

} // namespace

// The database is held by reference and must outlive this object.
SocialNetwork::SocialNetwork(Database& database)
    : m_database(database), m_accounts(PEOPLE), m_friendships(seededFriendships())
{
}

// Gives a pointer into m_accounts, which the caller must not keep beyond the network's life, or
// null when nobody has the id.
const SocialAccount* SocialNetwork::account(std::string_view id) const
{
    const auto found = std::ranges::find(m_accounts, id, &SocialAccount::id);
    return found == m_accounts.end() ? nullptr : &*found;
}

// A friendship is stored once and has no direction, so the account is looked for at both ends of
// each pair.
std::vector<const SocialAccount*> SocialNetwork::friendsOf(const SocialAccount& account) const
{
    std::vector<const SocialAccount*> friends;
    for (const auto& [first, second] : m_friendships) {
        // The parameter hides the method of the same name, hence this->. The lookup cannot give
        // null here, because the pairs are made from the same list as m_accounts; the sort below
        // dereferences each pointer and depends on that.
        if (first == account.id)
            friends.push_back(this->account(second));
        else if (second == account.id)
            friends.push_back(this->account(first));
    }
    // Ids compare as text, which matches their numeric order only while they all have the same
    // number of digits.
    std::ranges::sort(friends, {}, &SocialAccount::id);
    return friends;
}

// Adds a row at each login, so a person can hold several valid tokens at once. The returned text
// is the one chance to learn the token, as it cannot be read back from its hash.
std::string SocialNetwork::logIn(const SocialAccount& account)
{
    auto token = randomHex(TOKEN_BYTES);
    m_database.run("INSERT INTO sandbox_tokens (hash, account) VALUES (?, ?)", hashOf(token), account.id);
    return token;
}

// Hashes the token again to find its row, so this must use the same hashOf() as logIn(). Null
// means an empty, unknown or logged-out token.
const SocialAccount* SocialNetwork::holderOf(const std::string& token) const
{
    if (token.empty())
        return nullptr;
    auto row = m_database.query("SELECT account FROM sandbox_tokens WHERE hash = ?", hashOf(token));
    return row.executeStep() ? account(row.getColumn(0).getString()) : nullptr;
}

// The seeded flag decides first. Without it, a row in players under the prefixed id counts, so
// someone like 100007 starts to show as installed once such a row exists.
bool SocialNetwork::playsGame(const SocialAccount& account) const
{
    if (account.hasGame)
        return true;
    auto row =
        m_database.query("SELECT 1 FROM players WHERE id = ?", std::string(Accounts::SOCIAL_PREFIX) + account.id);
    return row.executeStep();
}

std::optional<WebResponse> SocialNetwork::answer(const WebRequest& request)
{
    std::string_view path = request.path;
    // The prefix must be followed by a slash or by nothing, so that a longer path which merely
    // begins with the same letters is not taken for a graph call.
    if (path.starts_with(paths::GRAPH_PATH) &&
        (path.size() == paths::GRAPH_PATH.size() || path[paths::GRAPH_PATH.size()] == '/'))
        return answerGraph(request, path.substr(paths::GRAPH_PATH.size()));
    if (path == paths::ACCOUNTS_PATH)
        return answerAccounts();
    // Login and logout answer only to POST. With another method they fall through to nullopt,
    // which the caller cannot tell from a path that is not the network's.
    const bool isPost = request.method == WebRequest::Method::Post;
    if (path == paths::LOGIN_PATH && isPost)
        return answerLogin(request);
    if (path == paths::LOGOUT_PATH && isPost)
        return answerLogout(request);
    if (path == paths::POSTS_PATH)
        return answerPosts(request);
    if (path == paths::REQUESTS_PATH)
        return answerRequests(request);
    return std::nullopt;
}

// The path is what follows GRAPH_PATH: empty, "/me", "/me/friends", "/100001" or
// "/100001/picture", for example.
WebResponse SocialNetwork::answerGraph(const WebRequest& request, std::string_view path)
{
    // Makes "/me/" and "/me" the same; only one slash is dropped.
    if (path.ends_with('/'))
        path.remove_suffix(1);
    // Ids are made of digits, so no person's path can begin like this. The token is checked before
    // the rest of the path, so an unknown path under "/me" gives 401 without a valid token and 404
    // with one.
    if (path.starts_with("/me")) {
        const auto* holder = holderOf(request.parameter("access_token"));
        if (!holder)
            return badToken();
        // "/me/apprequests" passes on "apprequests": four characters go, the slash included. A
        // POST to "/me" alone is too short for this and is answered as a read.
        if (request.method == WebRequest::Method::Post && path.size() > 4 && path[3] == '/')
            return post(*holder, path.substr(4), request.parameters);
        // The id is in each record whether asked for or not, and unknown fields are skipped
        // without an error. The third_party_id is cut from a hash of the id, so it stays the same
        // from call to call.
        const auto describe = [&](const SocialAccount& person, const std::vector<std::string>& fields) {
            json record{{"id", person.id}};
            for (const auto& field : fields) {
                if (field == "name")
                    record[field] = person.name;
                else if (field == "first_name")
                    record[field] = person.firstName;
                else if (field == "gender")
                    record[field] = person.gender;
                else if (field == "picture")
                    record[field] = pictureUrl(person);
                else if (field == "installed")
                    record[field] = playsGame(person);
                else if (field == "third_party_id")
                    record[field] = hashOf("third party " + person.id).substr(0, 20);
            }
            return record;
        };
        if (path == "/me")
            return WebResponse::json(describe(*holder, fieldsOf(request, "id,name")).dump());
        if (path == "/me/friends") {
            json data = json::array();
            for (const auto* person : friendsOf(*holder))
                data.push_back(describe(*person, fieldsOf(request, "id,name")));
            return WebResponse::json(json{{"data", data}}.dump());
        }
        return WebResponse::notFound();
    }
    // The search starts at 1 to step over the leading slash. For "/100001/picture" slash is 7, so
    // the id is the 6 characters from 1 and the rest is "/picture". For "/100001" it is the
    // length, so the rest is empty. An empty path yields an empty id, which matches nobody and
    // ends in 404.
    const auto slash = std::min(path.find('/', 1), path.size());
    const auto* person = account(path.substr(std::min<std::size_t>(1, path.size()), slash - 1));
    if (!person)
        return WebResponse::notFound();
    if (path.substr(slash) == "/picture")
        return pictureOf(*person);
    // Needs no token, and so gives no more than the id and first name, whatever fields were asked
    // for.
    if (slash == path.size())
        return WebResponse::json(json{{"id", person->id}, {"first_name", person->firstName}}.dump());
    return WebResponse::notFound();
}

WebResponse SocialNetwork::answerAccounts() const
{
    // Each braced list of pairs that start with a string becomes a JSON object when it is appended
    // to the array.
    json data = json::array();
    for (const auto& person : m_accounts)
        data.push_back({{"id", person.id},
                        {"name", person.name},
                        {"first_name", person.firstName},
                        {"picture", pictureUrl(person)},
                        {"installed", playsGame(person)}});
    return WebResponse::json(json{{"data", data}}.dump());
}

// The account's id is all it takes; an id outside the cast gets 404 and no token is made.
WebResponse SocialNetwork::answerLogin(const WebRequest& request)
{
    const auto* person = account(request.parameter("account"));
    if (!person)
        return WebResponse::notFound();
    return WebResponse::json(json{{"access_token", logIn(*person)}, {"id", person->id}}.dump());
}

// Removes this one token and leaves the account's others valid. An unknown token deletes nothing
// and still reports success, so a repeated logout does no harm.
WebResponse SocialNetwork::answerLogout(const WebRequest& request)
{
    m_database.run("DELETE FROM sandbox_tokens WHERE hash = ?", hashOf(request.parameter("access_token")));
    return WebResponse::json(json{{"success", true}}.dump());
}

// Logs the call first, whatever its path, and then acts on it. An app request that sendRequest()
// refuses with 400 therefore still shows up among the posts.
WebResponse SocialNetwork::post(const SocialAccount& account, std::string_view path, const protocol::Pairs& parameters)
{
    json recorded(parameters);
    // Must come before the insert: the log is served again by answerPosts(), and the database
    // otherwise holds tokens only as hashes.
    recorded.erase("access_token");
    m_database.run("INSERT INTO sandbox_posts (account, path, parameters) VALUES (?, ?, ?)", account.id,
                   "/me/" + std::string(path), recorded.dump());
    if (path == "apprequests")
        return sendRequest(account, parameters);
    return WebResponse::json(json{{"success", true}}.dump());
}

WebResponse SocialNetwork::sendRequest(const SocialAccount& account, const protocol::Pairs& parameters)
{
    // A missing parameter reads as empty. A request without "to" therefore goes to nobody, yet
    // still gets an id and a normal answer.
    const auto parameter = [&](const std::string& name) {
        const auto found = parameters.find(name);
        return found == parameters.end() ? std::string() : found->second;
    };
    const auto data = parameter("data");
    // Decoded before anything is stored, because its pairs become part of the launch parameters;
    // undecodable data leaves no request rows.
    const auto pairs = decodeForm(data);
    if (!pairs)
        return WebResponse::error(400, "The request's data is not a query");
    const auto friends = friendsOf(account);
    std::vector<std::string> to;
    const auto recipients = parameter("to");
    for (std::string_view list = recipients; !list.empty();) {
        const auto comma = std::min(list.find(','), list.size());
        const std::string id(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
        // Drops strangers and repeats without an error. 100007 knows 100001 and 100003, so
        // "100001,100001,100002" from that account leaves just 100001.
        if (std::ranges::find(friends, id, &SocialAccount::id) != friends.end() &&
            std::ranges::find(to, id) == to.end())
            to.push_back(id);
    }
    // The leading 1 and 14 random digits make 15 characters.
    std::string id = "1";
    for (int digit = 0; digit < REQUEST_ID_DIGITS; ++digit)
        id += static_cast<char>('0' + randomBelow(10));
    // What the game's page passes on to the game: its own query, the request's ids and the request's data.
    json launch{{"http_referer", fmt::format("{}?request_ids={}", paths::GAME_PAGE, id)},
                {"querystring_request_ids", id}};
    // A pair such as kind=gift in the data reaches the game as querystring_kind.
    for (const auto& [name, value] : *pairs)
        launch["querystring_" + name] = value;
    // The recipients share one request id, each with a row of their own. The transaction stores
    // all of the rows or none.
    m_database.transaction([&] {
        for (const auto& recipient : to)
            m_database.run("INSERT INTO sandbox_requests (id, sender, recipient, title, message, data, launch) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?)",
                           id, account.id, recipient, parameter("title"), parameter("message"), data, launch.dump());
    });
    // "to" holds those who were kept, so the caller can see who was left out.
    return WebResponse::json(json{{"request", id}, {"to", to}}.dump());
}

// Newest first, by rowid. The launch text is parsed back so that it is nested as an object and not
// as an escaped string. An account without requests gets an empty list.
WebResponse SocialNetwork::answerRequests(const WebRequest& request) const
{
    json data = json::array();
    auto rows = m_database.query(
        "SELECT id, sender, title, message, data, launch FROM sandbox_requests WHERE recipient = ? ORDER BY rowid DESC",
        request.parameter("account"));
    while (rows.executeStep())
        data.push_back({{"id", rows.getColumn(0).getString()},
                        {"from", rows.getColumn(1).getString()},
                        {"title", rows.getColumn(2).getString()},
                        {"message", rows.getColumn(3).getString()},
                        {"data", rows.getColumn(4).getString()},
                        {"launch", json::parse(rows.getColumn(5).getString())}});
    return WebResponse::json(json{{"data", data}}.dump());
}

// Oldest first, the reverse of answerRequests(), so the calls read in the order in which they were
// made.
WebResponse SocialNetwork::answerPosts(const WebRequest& request) const
{
    json data = json::array();
    auto rows = m_database.query("SELECT path, parameters FROM sandbox_posts WHERE account = ? ORDER BY id",
                                 request.parameter("account"));
    while (rows.executeStep())
        data.push_back(
            {{"path", rows.getColumn(0).getString()}, {"parameters", json::parse(rows.getColumn(1).getString())}});
    return WebResponse::json(json{{"data", data}}.dump());
}

} // namespace server::sandbox
