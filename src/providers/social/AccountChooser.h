#pragma once

#include <functional>
#include <string>
#include <vector>

namespace providers::social {

/// One account that the stand-in social network offers to log in as.
struct AccountChoice {
    std::string id;
    std::string name;
    std::string pictureUrl;
    bool hasGame = false;
};

/// The dialog in which the player picks an account of the stand-in social network, or cancels.
class AccountChooser {
public:
    virtual ~AccountChooser() = default;

    /// Ends in exactly one of the two.
    virtual void choose(const std::vector<AccountChoice>& accounts, std::function<void(const std::string& id)> onChosen,
                        std::function<void()> onCancelled) = 0;
};

} // namespace providers::social
