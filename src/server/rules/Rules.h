#pragma once

#include <string>
#include <vector>

namespace server {

/// The numbers of the game; data/rules.toml explains each. Times are in seconds.
struct Rules {
    struct Access {
        bool maintenance;
        int oldestVersion;
    } access;
    struct Match {
        int minPlayers, maxPlayers, matchmakingThreshold, smallMatchPlayers, smallMatchRounds, largeMatchRounds;
    } match;
    struct Times {
        double choose, draw, afterFirstGuess, hintAdvice, allGuessed, afterTurn, betweenMatches;
        int added;
    } times;
    struct Points {
        std::vector<int> firstGuess;
        int laterGuessStep, least;
        std::vector<int> drawer;
    } points;
    struct Prices {
        int phrase, wordLength, firstLetter, vowel, phraseForAll, addTime, allSizes;
    } prices;
    struct Grant {
        int gold, tickets;
    } newPlayer, daily;
    struct Rewards {
        std::vector<int> gold, xp;
        int winnerTickets;
    } rewards;
    struct Levels {
        int firstXp, xpStep, gold, goldPerLevel;
    } levels;
    struct Drawing {
        int maxElements, maxStencils;
        double maxStrokeLength;
    } drawing;
    /// What a player's friends earn the team each week, fewest friends first.
    struct TeamBonus {
        int friends, gold;
    };
    std::vector<TeamBonus> teamBonus;
    int maxChatLineLength;
    int giftGold;
    /// A JPEG that a client sends must be of exactly this size, in pixels, and no larger than `bytes`.
    struct Picture {
        int width, height, bytes;
    };
    struct Reports {
        int reporters, warningsToBan;
        double banDays;
        Picture picture;
    } reports;
    /// Rewards go by place, the last entry serving all further places, and are multiplied by `hardness`.
    struct Challenges {
        double duration;
        int attempts, wordsTickets, publishGold, publicPrice;
        std::vector<int> gold, xp, hardness;
        int creatorGold, creatorXp;
        Picture picture;
    } challenges;

    /// Reads `file`, with `changesFile` laid over it unless that is empty. Throws DataError.
    static Rules load(const std::string& file, const std::string& changesFile = {});
};

} // namespace server
