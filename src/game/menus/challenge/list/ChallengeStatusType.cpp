/*
 * Defines the shared status objects and finds them by number; callers hold and compare their
 * addresses.
 */
#include "game/menus/challenge/list/ChallengeStatusType.h"

#include <array>

namespace game {

// The number is also the index in getFromValue's table and the case in ChallengeDataEntry's
// switch, so all three must change together.
constexpr ChallengeStatusType ChallengeStatusType::PRIVATE{"private", 0};
constexpr ChallengeStatusType ChallengeStatusType::PUBLIC{"public", 1};
constexpr ChallengeStatusType ChallengeStatusType::INVITED{"invited", 2};
constexpr ChallengeStatusType ChallengeStatusType::PARTICIPE{"particie", 3};
constexpr ChallengeStatusType ChallengeStatusType::GUESSED{"guessed", 4};
constexpr ChallengeStatusType ChallengeStatusType::DRAW_ENDED{"drawended", 5};
constexpr ChallengeStatusType ChallengeStatusType::GUESS_ENDED{"guessended", 6};

const ChallengeStatusType* ChallengeStatusType::getFromValue(int value)
{
    // Listed in the order of their values; -1 or 7 fails the range check and gives null.
    static const std::array<const ChallengeStatusType*, 7> TABLE = {&PRIVATE, &PUBLIC,     &INVITED,    &PARTICIPE,
                                                                    &GUESSED, &DRAW_ENDED, &GUESS_ENDED};
    return value >= 0 && value < static_cast<int>(TABLE.size()) ? TABLE[static_cast<std::size_t>(value)] : nullptr;
}

} // namespace game
