#pragma once

#include "vantorix/login/LoginData.h"

#include <string>
#include <vector>

namespace runtime {
class Stage;
}

namespace game {

/// What a connect to the game server needs.
struct PIOLoginData : vantorix::LoginData {
    runtime::Stage* stage = nullptr;
    std::string gameId;
    /// A guest's device identifier; empty for a social login.
    std::string userId;
    std::string partnerId;
    std::vector<std::string> playerInsightSegments;
};

} // namespace game
