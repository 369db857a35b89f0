#pragma once

#include "game/menus/challenge/list/ChallengeStatusType.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One challenge of the player's list. Setting the status writes the row's text and action from the creator's name
/// and the word held at that moment, so those two are set first.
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

    void setChallengeStatusType(const ChallengeStatusType& status);
    const std::optional<ChallengeStatusType>& challengeStatusType() const { return m_status; }
    /// None until a status is set.
    const std::optional<ChallengeActionType>& challengeActionType() const { return m_action; }
    const std::optional<std::string>& description() const { return m_description; }

    /// The list of a "getChallenges" text: reported challenges left out, a challenge listed twice kept once (its
    /// ended guess taking the first one's place), then the rewards first, the guesses next and the rest last. A record
    /// with no known status is left out; a text that is no list gives none.
    static std::optional<std::vector<ChallengeDataEntry>> listFromJson(const std::string& text);

private:
    std::optional<ChallengeStatusType> m_status;
    std::optional<ChallengeActionType> m_action;
    std::optional<std::string> m_description;
};

} // namespace game
