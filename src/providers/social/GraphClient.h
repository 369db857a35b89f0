#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/services/Environment.h"

#include <functional>
#include <string>

namespace providers::social {

/// Requests to the social network's graph on behalf of the logged-in player.
class GraphClient : public runtime::Object {
public:
    enum class Method { Get, Post };
    using Answer = std::function<void(const runtime::Value& record)>;
    using Failure = std::function<void(const std::string& error)>;

    /// The graph's host, which serves pictures too; a setting.
    static std::string host();
    /// Sends the graph's host, both schemes, to the server's stand-in from now on.
    static void routeToSandbox(const std::string& serverUrl);

    void init(const std::string& accessToken, const std::string& appId);
    bool initialized() const { return !m_token.empty(); }

    /// Exactly one of the two answers, never inside this call; a request before `init` fails.
    void request(const std::string& path, Method method, runtime::TextPairs parameters, Answer onDone,
                 Failure onFailed);

private:
    std::string m_token;
    std::string m_appId;
};

} // namespace providers::social
