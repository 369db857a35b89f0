#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// One challenge of the list. Setting the status derives the row's text and action from the word and the creator's
/// name held at that moment.
class ChallengeDataEntry {
public:
    std::string challengeID;
    std::string word;
    std::string creatorName;
    int numberOfInvites = 0;
    bool notify = false;
    bool reported = false;
    bool createdByMe = false;
    int timeLeft = 0;

    const ChallengeStatusType* challengeStatusType() const { return m_status; }
    void setChallengeStatusType(const ChallengeStatusType* status);
    /// Null until a status is set.
    const ChallengeActionType* challengeActionType() const { return m_action; }
    const std::string& description() const { return m_description; }

private:
    const ChallengeStatusType* m_status = nullptr;
    const ChallengeActionType* m_action = nullptr;
    std::string m_description;
};

/// The list of a "getChallenges" reply: reported records and records of an unknown status left out, a repeated id
/// kept once (an ended one takes the earlier place), rewards to collect first, then challenges to guess. None for a
/// text that is not JSON, so that the list shown stays; a document without "challenges" is an empty list.
std::optional<std::vector<ChallengeDataEntry>> parseChallengeList(std::string_view json);

} // namespace game
