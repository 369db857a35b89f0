#include "game/menus/challenge/list/ChallengeStatusType.h"

#include <array>

namespace game {

const ChallengeStatusType ChallengeStatusType::PRIVATE{"private", 0};
const ChallengeStatusType ChallengeStatusType::PUBLIC{"public", 1};
const ChallengeStatusType ChallengeStatusType::INVITED{"invited", 2};
const ChallengeStatusType ChallengeStatusType::PARTICIPE{"particie", 3};
const ChallengeStatusType ChallengeStatusType::GUESSED{"guessed", 4};
const ChallengeStatusType ChallengeStatusType::DRAW_ENDED{"drawended", 5};
const ChallengeStatusType ChallengeStatusType::GUESS_ENDED{"guessended", 6};

std::optional<ChallengeStatusType> ChallengeStatusType::getFromValue(int value)
{
    static const std::array<const ChallengeStatusType*, 7> table{&PRIVATE, &PUBLIC,     &INVITED,    &PARTICIPE,
                                                                 &GUESSED, &DRAW_ENDED, &GUESS_ENDED};
    if (value < 0 || value >= static_cast<int>(table.size()))
        return std::nullopt;
    return *table[static_cast<std::size_t>(value)];
}

const ChallengeActionType ChallengeActionType::SHOW_SCORE{"showscore", 0};
const ChallengeActionType ChallengeActionType::COLLECT_REWARD{"collectreward", 2};
const ChallengeActionType ChallengeActionType::GUESS_CHALLENGE{"guesschallenge", 1};
const ChallengeActionType ChallengeActionType::VIEW{"view", 0};

} // namespace game
