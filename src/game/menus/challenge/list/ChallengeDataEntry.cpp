/*
 * Turns the JSON reply into sorted list entries and derives each row's sentence and button from
 * its status. parseChallengeList fills an entry, and setChallengeStatusType then composes the text
 * from the word and name already in it. The resulting action also gives the weight by which the
 * list is sorted.
 */
#include "game/menus/challenge/list/ChallengeDataEntry.h"

#include "runtime/core/Strings.h"
#include "runtime/core/Value.h"

#include <algorithm>

namespace game {

// Later changes to the word or the creator's name do not reach the description until this is
// called again. Null clears text, action and span together.
void ChallengeDataEntry::setChallengeStatusType(const ChallengeStatusType* status)
{
    m_status = status;
    if (!status) {
        m_action = nullptr;
        m_description.clear();
        m_creatorNameSpan = {};
        return;
    }
    // The word opens with a typographic quote and closes with a straight one.
    const std::string quoted = "\u201C" + m_word + "\"";
    // Where the creator's name stands in the description, so that a long one gives way before the sentence.
    std::string before;
    // Turned off for the player's own challenges, whose sentences do not contain the creator's
    // name.
    bool named = true;
    switch (status->value()) {
    case 0:
    case 1:
        m_description = "You challenged players to guess " + quoted;
        m_action = &ChallengeActionType::VIEW;
        named = false;
        break;
    case 2:
        m_description = m_creatorName + " challenged you to guess a drawing!";
        m_action = &ChallengeActionType::GUESS_CHALLENGE;
        break;
    case 3:
        before = "You participe in ";
        m_description = before + m_creatorName + "'s challenge";
        m_action = &ChallengeActionType::GUESS_CHALLENGE;
        break;
    case 4:
        before = "You participated in ";
        m_description = before + m_creatorName + "'s challenge";
        m_action = &ChallengeActionType::VIEW;
        break;
    case 5:
        m_description = "Your challenge on " + quoted + " has ended";
        m_action = &ChallengeActionType::COLLECT_REWARD;
        named = false;
        break;
    // Of the values in ChallengeStatusType only 6 gets here.
    default:
        m_description = m_creatorName + "'s challenge on " + quoted + " has ended";
        m_action = &ChallengeActionType::COLLECT_REWARD;
        break;
    }
    // Counted in characters, not bytes. For "Anna" with status 4 the text before the name has 20
    // characters, so the span is 20 to 24; with status 2 it is 0 to 4.
    const int nameAt = runtime::characterCount(before);
    m_creatorNameSpan = named ? std::pair(nameAt, nameAt + runtime::characterCount(m_creatorName)) : std::pair(0, 0);
}

std::optional<std::vector<ChallengeDataEntry>> parseChallengeList(std::string_view json)
{
    const auto document = runtime::Value::fromJson(json);
    if (!document)
        return std::nullopt;
    std::vector<ChallengeDataEntry> entries;
    // Valid JSON of another shape gives an empty list, unlike the nullopt above for text that does
    // not parse.
    if (!document->isRecord() || !document->has("challenges") || !(*document)["challenges"].isList())
        return entries;
    for (const auto& record : (*document)["challenges"].list()) {
        if (!record.isRecord())
            continue;
        const auto& value = record["challengeStatusTypeValue"];
        const auto* status = value.isNumber() ? ChallengeStatusType::getFromValue(value.toInt()) : nullptr;
        // A status that this client does not know has no button: the row is left out rather than the list.
        if (!status || record["reported"].toBool())
            continue;
        ChallengeDataEntry entry;
        entry.setChallengeID(record["challengeID"].toText());
        entry.setCreatorName(record["creatorName"].toText());
        entry.setWord(record["word"].toText());
        entry.setNumberOfInvites(record["invitesCount"].toInt());
        // Must follow the word and the creator's name, since the description is built from them
        // here.
        entry.setChallengeStatusType(status);
        entry.setNotify(record["notify"].toBool());
        entry.setReported(false);
        entry.setCreatedByMe(record["createdByMe"].toBool());
        entry.setTimeLeft(record["timeLeft"].toInt());
        // The first record of an id wins, unless a later one is GUESS_ENDED: that one overwrites
        // it in place. The search is linear over the entries kept so far.
        const auto same = std::ranges::find(entries, entry.challengeID(), &ChallengeDataEntry::challengeID);
        if (same == entries.end())
            entries.push_back(std::move(entry));
        else if (status == &ChallengeStatusType::GUESS_ENDED)
            *same = std::move(entry);
    }
    // Stable, so equal weights keep the reply's order: 0, 2, 1, 2 becomes 2, 2, 1, 0. The action
    // is never null here, as each entry was given a known status.
    std::ranges::stable_sort(entries, [](const ChallengeDataEntry& a, const ChallengeDataEntry& b) {
        return a.challengeActionType()->value() > b.challengeActionType()->value();
    });
    return entries;
}

} // namespace game
