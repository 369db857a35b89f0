#pragma once

#include <string_view>

namespace game {

/// What a row of the challenge list says of the player's part in a challenge.
class ChallengeStatusType {
public:
    static const ChallengeStatusType PRIVATE;
    static const ChallengeStatusType PUBLIC;
    static const ChallengeStatusType INVITED;
    static const ChallengeStatusType PARTICIPE;
    static const ChallengeStatusType GUESSED;
    static const ChallengeStatusType DRAW_ENDED;
    static const ChallengeStatusType GUESS_ENDED;

    /// Null for a value outside 0 to 6.
    static const ChallengeStatusType* getFromValue(int value);

    std::string_view name() const { return m_name; }
    int value() const { return m_value; }

private:
    constexpr ChallengeStatusType(std::string_view name, int value) : m_name(name), m_value(value) {}

    std::string_view m_name;
    int m_value;
};

} // namespace game
