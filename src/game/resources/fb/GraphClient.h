#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <functional>

namespace game {

/// Requests to the social network's graph on behalf of the signed-in player.
class GraphClient : public runtime::Object {
public:
    enum class Method { Get, Post };
    /// The answer's record, or null when the request failed.
    using Callback = std::function<void(const runtime::Value& answer)>;

    virtual void init(const std::string& accessToken, const std::string& appId) = 0;
    /// Answers once, never inside the call; null before `init`.
    virtual void request(const std::string& path, Method method, const runtime::Record& parameters,
                         Callback onDone) = 0;
    /// Opens one of the network's dialogs ("apprequests", "feed") in the page that hosts the game; raises an error
    /// where no page does.
    virtual void dialog(const runtime::Record& parameters, Callback onDone) = 0;
};

} // namespace game
