/*
 * Sends requests to the graph host with the player's access token added and sorts each reply into
 * an answer or a failure. init has to supply a non-empty token first. routeToSandbox redirects the
 * same host name to the server, so request builds its address the same way in both cases.
 */
#include "providers/social/GraphClient.h"

#include "protocol/Sandbox.h"
#include "runtime/core/Scheduler.h"
#include "runtime/services/Request.h"

namespace providers::social {

std::string GraphClient::host()
{
    return runtime::Environment::setting("GRAPH_HOST", std::string(protocol::sandbox::GRAPH_HOST));
}

void GraphClient::routeToSandbox(const std::string& serverUrl)
{
    // Trailing slashes are cut so that the path can be appended: "game//" becomes "game". For text
    // of slashes only, npos + 1 wraps to 0 and the base is empty.
    const auto base = serverUrl.substr(0, serverUrl.find_last_not_of('/') + 1);
    runtime::routeHost(host(), base + std::string(protocol::sandbox::GRAPH_PATH));
}

void GraphClient::init(const std::string& accessToken, const std::string& appId)
{
    m_token = accessToken;
    m_appId = appId;
}

void GraphClient::request(const std::string& path, Method method, runtime::TextPairs parameters, Answer onDone,
                          Failure onFailed)
{
    if (!initialized()) {
        // The failure is put off to the scheduler so that the caller is not called back while
        // still inside request.
        if (onFailed)
            runtime::Scheduler::instance().after(0, [onFailed] { onFailed("The graph client has no access token"); });
        return;
    }
    // The token is read now, so a later init affects only later requests. It replaces an
    // "access_token" that the caller passed.
    parameters["access_token"] = m_token;
    runtime::fetch({.url = "https://" + host() + path,
                    .method = method == Method::Post ? runtime::Request::Method::Post : runtime::Request::Method::Get,
                    .parameters = std::move(parameters)},
                   [onDone = std::move(onDone), onFailed = std::move(onFailed)](const runtime::Response& response) {
                       const auto answer = runtime::Value::fromJson(response.body);
                       // A good status is not enough: a body that is not JSON, or whose top level
                       // is not a record, counts as a failure.
                       if (response.ok() && answer && answer->isRecord()) {
                           if (onDone)
                               onDone(*answer);
                       } else if (onFailed) {
                           const auto message = answer ? (*answer)["error"]["message"].toText() : std::string();
                           onFailed(message.empty() ? response.error : message);
                       }
                   });
}

} // namespace providers::social
