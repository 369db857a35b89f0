#pragma once

#include "providers/social/AppRequestDialog.h"
#include "providers/social/GraphClient.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <memory>

namespace providers::social {

/// Sends app requests through the dialog and answers as the device's social extension does. What the player sends
/// goes to the social network, which names the request and keeps it, data and all, for its recipients.
class AppRequests : public runtime::Object {
public:
    struct Handlers {
        /// "request" holds the network's id of the request and "to[0]", "to[1]", ... the recipients it went to.
        std::function<void(const runtime::Value& eventData)> onFinished;
        std::function<void()> onCancelled;
        std::function<void(const std::string& error)> onFailed;
    };

    AppRequests(std::shared_ptr<AppRequestDialog> dialog, std::shared_ptr<GraphClient> graph)
        : m_dialog(std::move(dialog)), m_graph(std::move(graph))
    {
    }

    /// Recipients come as "[1,2]", as one bare id or empty.
    static std::vector<std::string> recipientsIn(std::string_view text);

    /// Exactly one handler answers, never inside this call; a new request drops the answer of one still open.
    void show(const std::string& message, const std::string& title, const std::string& data,
              const std::string& recipients, Handlers handlers);

private:
    void send(const AppRequest& request, const std::vector<std::string>& to, int serial);

    std::shared_ptr<AppRequestDialog> m_dialog;
    std::shared_ptr<GraphClient> m_graph;
    Handlers m_handlers;
    int m_lastRequest = 0;
};

} // namespace providers::social
