#pragma once

#include "protocol/messages/Layout.h"

// The lobby's list of challenges.
namespace protocol::challenges {

namespace request {
struct GetChallenges {
    static constexpr std::string_view TYPE = "getChallenges";
};
} // namespace request

/// A JSON document whose "challenges" holds the list.
struct Challenges {
    static constexpr std::string_view TYPE = "getChallenges";
    std::string json;
};

} // namespace protocol::challenges
