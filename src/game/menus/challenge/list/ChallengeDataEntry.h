#pragma once

#include "game/menus/challenge/list/ChallengeActionType.h"
#include "game/menus/challenge/list/ChallengeStatusType.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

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
    /// Where the creator's name stands in the description, by characters; empty when it names nobody.
    std::pair<int, int> creatorNameSpan() const { return m_creatorNameSpan; }

private:
    const ChallengeStatusType* m_status = nullptr;
    const ChallengeActionType* m_action = nullptr;
    std::string m_description;
    std::pair<int, int> m_creatorNameSpan;
};

/// The list of a "getChallenges" reply: reported records and records of an unknown status left out, a repeated id
/// kept once (an ended one takes the earlier place), rewards to collect first, then challenges to guess. None for a
/// text that is not JSON, so that the list shown stays; a document without "challenges" is an empty list.
std::optional<std::vector<ChallengeDataEntry>> parseChallengeList(std::string_view json);

} // namespace game
