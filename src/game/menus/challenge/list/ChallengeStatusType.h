#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Where a challenge stands for the player, as the challenges room numbers it.
class ChallengeStatusType {
public:
    static const ChallengeStatusType PRIVATE;
    static const ChallengeStatusType PUBLIC;
    static const ChallengeStatusType INVITED;
    static const ChallengeStatusType PARTICIPE;
    static const ChallengeStatusType GUESSED;
    static const ChallengeStatusType DRAW_ENDED;
    static const ChallengeStatusType GUESS_ENDED;

    /// None for a number that names no status.
    static std::optional<ChallengeStatusType> getFromValue(int value);

    std::string_view name() const { return m_name; }
    int value() const { return m_value; }
    bool operator==(const ChallengeStatusType& other) const { return m_value == other.m_value; }

private:
    constexpr ChallengeStatusType(std::string_view name, int value) : m_name(name), m_value(value) {}

    std::string_view m_name;
    int m_value;
};

/// The one thing a challenge's row offers; `value` orders the list, highest first.
class ChallengeActionType {
public:
    static const ChallengeActionType SHOW_SCORE;
    static const ChallengeActionType COLLECT_REWARD;
    static const ChallengeActionType GUESS_CHALLENGE;
    static const ChallengeActionType VIEW;

    std::string_view name() const { return m_name; }
    int value() const { return m_value; }
    bool operator==(const ChallengeActionType& other) const { return m_name == other.m_name; }

private:
    constexpr ChallengeActionType(std::string_view name, int value) : m_name(name), m_value(value) {}

    std::string_view m_name;
    int m_value;
};

} // namespace game
