#pragma once

#include <string_view>

namespace game {

/// The one button of a row; `value` is its weight in the list's order, highest first.
class ChallengeActionType {
public:
    static const ChallengeActionType SHOW_SCORE;
    static const ChallengeActionType COLLECT_REWARD;
    static const ChallengeActionType GUESS_CHALLENGE;
    static const ChallengeActionType VIEW;

    std::string_view name() const { return m_name; }
    int value() const { return m_value; }

private:
    constexpr ChallengeActionType(std::string_view name, int value) : m_name(name), m_value(value) {}

    std::string_view m_name;
    int m_value;
};

} // namespace game
