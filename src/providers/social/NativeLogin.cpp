#include "providers/social/NativeLogin.h"

#include "protocol/Sandbox.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Value.h"
#include "runtime/services/EncryptedStore.h"
#include "runtime/services/Request.h"

namespace providers::social {
namespace {

constexpr std::string_view TOKEN_ITEM = "socialToken";

// Prefers the network's own words, found under "error" and "message" in the body; without them it
// falls back to the transport error.
std::string errorIn(const runtime::Response& response)
{
    const auto answer = runtime::Value::fromJson(response.body);
    const auto message = answer ? (*answer)["error"]["message"].toText() : std::string();
    return message.empty() ? "The social network cannot be reached: " + response.error : message;
}

} // namespace

NativeLogin::NativeLogin(std::string serverUrl, std::shared_ptr<AccountChooser> chooser)
    : m_serverUrl(std::move(serverUrl)), m_chooser(std::move(chooser))
{
}

void NativeLogin::init(const std::string& appId, const std::string& /*suffix*/)
{
    m_appId = appId;
}

bool NativeLogin::isLoggedIn() const
{
    return !accessToken().empty();
}

std::string NativeLogin::accessToken() const
{
    // Read from the store on each call, which is why a token saved by an earlier run counts.
    return runtime::EncryptedStore::item(TOKEN_ITEM).value_or("");
}

void NativeLogin::authenticate(const std::vector<std::string>& /*readPermissions*/,
                               const std::vector<std::string>& /*writePermissions*/, Handlers handlers)
{
    m_handlers = std::move(handlers);
    // With a token in the store no request is made, and the answer is still deferred until after
    // this call has returned.
    if (isLoggedIn())
        return runtime::later(this, [this] { runtime::callOnce(m_handlers.onLoggedIn); });
    runtime::fetch(m_serverUrl + std::string(protocol::sandbox::ACCOUNTS_PATH),
                   runtime::bound(this, [this](const runtime::Response& response) {
                       if (!response.ok())
                           return fail(errorIn(response));
                       onAccounts(response.body);
                   }));
}

void NativeLogin::onAccounts(const std::string& body)
{
    std::vector<AccountChoice> accounts;
    // A body that is not JSON is treated as a null value.
    const auto answer = runtime::Value::fromJson(body).value_or(nullptr);
    for (const auto& account : answer["data"].list())
        accounts.push_back({account["id"].toText(), account["name"].toText(), account["picture"].toText(),
                            account["installed"].toBool()});
    // An empty list fails here rather than opening a chooser with nothing to choose.
    if (!m_chooser || accounts.empty())
        return fail("The social network offers no account");
    m_chooser->choose(accounts, runtime::bound(this, &NativeLogin::onChosen), runtime::bound(this, [this] {
                          m_handlers.onFailed = nullptr;
                          runtime::callOnce(m_handlers.onCancelled);
                      }));
}

// Only the id goes to the server; the token comes back in the response.
void NativeLogin::onChosen(const std::string& id)
{
    runtime::fetch({.url = m_serverUrl + std::string(protocol::sandbox::LOGIN_PATH),
                    .method = runtime::Request::Method::Post,
                    .parameters = {{"account", id}}},
                   runtime::bound(this, [this](const runtime::Response& response) {
                       if (!response.ok())
                           return fail(errorIn(response));
                       onToken(response.body);
                   }));
}

void NativeLogin::onToken(const std::string& body)
{
    const auto token = runtime::Value::fromJson(body).value_or(nullptr)["access_token"].toText();
    // The token has to be stored before success is reported, because isLoggedIn and accessToken
    // read the store. A failed write therefore fails the login.
    if (token.empty() || !runtime::EncryptedStore::setItem(TOKEN_ITEM, token))
        return fail("The social network gave no access token");
    m_handlers.onCancelled = nullptr;
    m_handlers.onFailed = nullptr;
    runtime::callOnce(m_handlers.onLoggedIn);
}

void NativeLogin::fail(const std::string& error)
{
    // The other outcomes are cleared before onFailed runs, so a failure is the last answer of this
    // login.
    m_handlers.onLoggedIn = nullptr;
    m_handlers.onCancelled = nullptr;
    runtime::callOnce(m_handlers.onFailed, error);
}

void NativeLogin::logout(std::function<void()> onDone)
{
    // The token is read before it is removed, as the logout request has to name it.
    const auto token = accessToken();
    runtime::EncryptedStore::removeItem(TOKEN_ITEM);
    // The response is not examined, so onDone runs after a refused logout too.
    runtime::fetch({.url = m_serverUrl + std::string(protocol::sandbox::LOGOUT_PATH),
                    .method = runtime::Request::Method::Post,
                    .parameters = {{"access_token", token}}},
                   [onDone = std::move(onDone)](const runtime::Response&) {
                       if (onDone)
                           onDone();
                   });
}

void NativeLogin::dispose()
{
    // Only the callbacks go. A request already under way is not cancelled here; its steps find the
    // handlers empty.
    m_handlers = {};
}

} // namespace providers::social
