#pragma once

#include <functional>
#include <string>

namespace providers::social {

/// A post on the player's wall, as the feed dialog shows it.
struct FeedPost {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;
    std::string actionName;
    std::string actionLink;
};

/// The stand-in's feed dialog: the player confirms the post or cancels it.
class FeedDialog {
public:
    virtual ~FeedDialog() = default;

    virtual void show(const FeedPost& post, std::function<void(bool confirmed)> onClosed) = 0;
};

} // namespace providers::social
