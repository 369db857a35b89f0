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
    const std::string& challengeID() const { return m_challengeID; }
    void setChallengeID(std::string challengeID) { m_challengeID = std::move(challengeID); }
    const std::string& word() const { return m_word; }
    void setWord(std::string word) { m_word = std::move(word); }
    const std::string& creatorName() const { return m_creatorName; }
    void setCreatorName(std::string creatorName) { m_creatorName = std::move(creatorName); }
    int numberOfInvites() const { return m_numberOfInvites; }
    void setNumberOfInvites(int numberOfInvites) { m_numberOfInvites = numberOfInvites; }
    bool notify() const { return m_notify; }
    void setNotify(bool notify) { m_notify = notify; }
    bool reported() const { return m_reported; }
    void setReported(bool reported) { m_reported = reported; }
    bool createdByMe() const { return m_createdByMe; }
    void setCreatedByMe(bool createdByMe) { m_createdByMe = createdByMe; }
    /// Seconds until the challenge ends.
    int timeLeft() const { return m_timeLeft; }
    void setTimeLeft(int timeLeft) { m_timeLeft = timeLeft; }

    const ChallengeStatusType* challengeStatusType() const { return m_status; }
    void setChallengeStatusType(const ChallengeStatusType* status);
    /// Null until a status is set.
    const ChallengeActionType* challengeActionType() const { return m_action; }
    const std::string& description() const { return m_description; }
    /// Where the creator's name stands in the description, by characters; empty when it names nobody.
    std::pair<int, int> creatorNameSpan() const { return m_creatorNameSpan; }

private:
    std::string m_challengeID;
    std::string m_word;
    std::string m_creatorName;
    int m_numberOfInvites = 0;
    bool m_notify = false;
    bool m_reported = false;
    bool m_createdByMe = false;
    int m_timeLeft = 0;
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
