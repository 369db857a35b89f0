/*
 * Defines the shared action objects, which rows refer to by address; collecting (2) sorts before
 * guessing (1), and both before the rest (0).
 */
#include "game/menus/challenge/list/ChallengeActionType.h"

namespace game {

constexpr ChallengeActionType ChallengeActionType::SHOW_SCORE{"showscore", 0};
constexpr ChallengeActionType ChallengeActionType::COLLECT_REWARD{"collectreward", 2};
constexpr ChallengeActionType ChallengeActionType::GUESS_CHALLENGE{"guesschallenge", 1};
constexpr ChallengeActionType ChallengeActionType::VIEW{"view", 0};

} // namespace game
