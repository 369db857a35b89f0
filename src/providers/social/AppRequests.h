#pragma once

#include "providers/social/AppRequestDialog.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <memory>

namespace providers::social {

/// Sends app requests through the dialog and answers as the device's social extension does.
class AppRequests : public runtime::Object {
public:
    struct Handlers {
        /// "request" holds the request's unique id and "to[0]", "to[1]", ... its recipients.
        std::function<void(const runtime::Value& eventData)> onFinished;
        std::function<void()> onCancelled;
        std::function<void(const std::string& error)> onFailed;
    };

    explicit AppRequests(std::shared_ptr<AppRequestDialog> dialog) : m_dialog(std::move(dialog)) {}

    /// Recipients come as "[1,2]", as one bare id or empty.
    static std::vector<std::string> recipientsIn(std::string_view text);

    /// Exactly one handler answers, never inside this call; a new request drops the answer of one still open.
    void show(const std::string& message, const std::string& title, const std::string& data,
              const std::string& recipients, Handlers handlers);

private:
    std::shared_ptr<AppRequestDialog> m_dialog;
    Handlers m_handlers;
    int m_lastRequest = 0;
};

} // namespace providers::social
