#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "vantorix/Callbacks.h"

namespace game {

/// The social network's own dialogs on the device: the app request and the feed post.
class SocialDialogs : public runtime::Object {
public:
    /// Exactly one of them ends each request dialog, never inside the call.
    struct RequestHandlers {
        /// The dialog's result: "request" and the recipients as "to[0]", "to[1]" or "to%5B0%5D" and so on.
        std::function<void(const runtime::Value& result)> onFinished;
        vantorix::DoneCallback onCancelled;
        vantorix::ErrorCallback onFailed;
    };

    /// Empty `to` lets the player pick the recipients. Raises an error when the dialog cannot open.
    virtual void appRequest(const std::string& message, const std::string& title, const std::string& data,
                            const std::string& to, RequestHandlers handlers) = 0;
    /// Nothing reports back; `actions` is {"actions": {name, link}}.
    virtual void feed(const std::string& name, const std::string& caption, const std::string& message,
                      const std::string& description, const std::string& link, const std::string& picture,
                      const runtime::Value& actions) = 0;
};

} // namespace game
