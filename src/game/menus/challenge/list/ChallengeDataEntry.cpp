#include "game/menus/challenge/list/ChallengeDataEntry.h"

#include "runtime/core/Value.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view OPENING_QUOTE = "\u201C";
constexpr std::string_view CLOSING_QUOTE = "\"";

std::string quoted(const std::string& word)
{
    return std::string(OPENING_QUOTE) + word + std::string(CLOSING_QUOTE);
}

} // namespace

void ChallengeDataEntry::setChallengeStatusType(const ChallengeStatusType& status)
{
    m_status = status;
    using Status = ChallengeStatusType;
    using Action = ChallengeActionType;
    if (status == Status::PRIVATE || status == Status::PUBLIC) {
        m_description = "You challenged players to guess " + quoted(word);
        m_action = Action::VIEW;
    } else if (status == Status::INVITED) {
        m_description = creatorName + " challenged you to guess a drawing!";
        m_action = Action::GUESS_CHALLENGE;
    } else if (status == Status::PARTICIPE) {
        m_description = "You participe in " + creatorName + "'s challenge";
        m_action = Action::GUESS_CHALLENGE;
    } else if (status == Status::GUESSED) {
        m_description = "You participated in " + creatorName + "'s challenge";
        m_action = Action::VIEW;
    } else if (status == Status::DRAW_ENDED) {
        m_description = "Your challenge on " + quoted(word) + " has ended";
        m_action = Action::COLLECT_REWARD;
    } else {
        m_description = creatorName + "'s challenge on " + quoted(word) + " has ended";
        m_action = Action::COLLECT_REWARD;
    }
}

std::optional<std::vector<ChallengeDataEntry>> ChallengeDataEntry::listFromJson(const std::string& text)
{
    const auto document = runtime::Value::fromJson(text);
    if (!document || !document->isRecord())
        return std::nullopt;
    std::vector<ChallengeDataEntry> list;
    for (const auto& record : (*document)["challenges"].list()) {
        const auto& number = record["challengeStatusTypeValue"];
        const auto status = number.isNumber() && number.toNumber() == number.toInt()
                                ? ChallengeStatusType::getFromValue(number.toInt())
                                : std::nullopt;
        if (!status || record["reported"].toBool())
            continue;
        ChallengeDataEntry entry;
        entry.challengeID = record["challengeID"].toText();
        entry.creatorName = record["creatorName"].toText();
        entry.word = record["word"].toText();
        entry.numberOfInvites = record["invitesCount"].toInt();
        entry.setChallengeStatusType(*status);
        entry.notify = record["notify"].toBool();
        entry.reported = false;
        entry.createdByMe = record["createdByMe"].toBool();
        entry.timeLeft = record["timeLeft"].toInt();
        const auto earlier = std::find_if(list.begin(), list.end(),
                                          [&](const auto& each) { return each.challengeID == entry.challengeID; });
        if (earlier == list.end())
            list.push_back(std::move(entry));
        else if (*status == ChallengeStatusType::GUESS_ENDED)
            *earlier = std::move(entry);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& left, const auto& right) {
        return left.challengeActionType()->value() > right.challengeActionType()->value();
    });
    return list;
}

} // namespace game
