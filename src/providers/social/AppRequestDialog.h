#pragma once

#include <functional>
#include <string>
#include <vector>

namespace providers::social {

/// What an app request shows: its texts, the data it carries and whom it goes to.
struct AppRequest {
    std::string message;
    std::string title;
    std::string data;
    /// Social ids; empty lets the player pick in the dialog.
    std::vector<std::string> recipients;
};

/// The stand-in's app-request dialog, which covers the screen while it is open.
class AppRequestDialog {
public:
    virtual ~AppRequestDialog() = default;

    /// Ends in exactly one of the two; `onSent` names the recipients that the request went to.
    virtual void show(const AppRequest& request, std::function<void(const std::vector<std::string>& to)> onSent,
                      std::function<void()> onCancelled) = 0;
};

} // namespace providers::social
