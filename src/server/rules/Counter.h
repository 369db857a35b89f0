#pragma once

#include <string_view>

namespace server {

/// Something that is counted for each player, towards goals and statistics.
struct Counter {
    /// How a new figure joins the stored one.
    enum class Kind { Sum, Highest, Lowest, Latest };

    /// Stored with the players: never rename one.
    std::string_view name;
    Kind kind = Kind::Sum;
    /// Whether it is also kept for each lobby room.
    bool perRoom = false;
};

namespace counters {
using enum Counter::Kind;

// These three count matches and challenges alike.
inline constexpr Counter PLAYS{"plays", Sum, true};
inline constexpr Counter WINS{"wins"};
inline constexpr Counter LOSSES{"losses"};
inline constexpr Counter POWER_UPS_IN_ONE_GAME{"powerUpsInOneGame", Highest};

inline constexpr Counter WORDS_GUESSED{"wordsGuessed", Sum, true};
inline constexpr Counter WORDS_IN_ONE_MATCH{"wordsInOneMatch", Highest, true};
inline constexpr Counter GOLD_IN_ONE_MATCH{"goldInOneMatch", Highest, true};
inline constexpr Counter OPPONENTS{"opponents", Highest};
inline constexpr Counter SECONDS_LEFT_AT_GUESS{"secondsLeftAtGuess", Lowest};

inline constexpr Counter DRAWINGS{"drawings"};
inline constexpr Counter PEOPLE_WHO_GUESSED{"peopleWhoGuessed"};
inline constexpr Counter HARD_WORDS{"hardWords"};
inline constexpr Counter COLORS_IN_ONE_DRAWING{"colorsInOneDrawing", Highest};

inline constexpr Counter GIFTS_SENT{"giftsSent"};
inline constexpr Counter FRIENDS{"friends", Latest};
inline constexpr Counter WARNINGS{"warnings"};

// These are read from what the player has, not counted.
inline constexpr Counter LEVEL{"level", Highest};
inline constexpr Counter ROOM_UNLOCKED{"roomUnlocked", Highest, true};
inline constexpr Counter TUTORIAL_COMPLETED{"tutorialCompleted", Highest};
} // namespace counters

} // namespace server
