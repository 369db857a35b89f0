#pragma once

#include "game/gameplay/ReceivedProperties.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"

#include <unordered_map>

namespace game {

/// Names the server's message types and reads their positional values by field key.
class ReceivedMessage {
public:
    static constexpr auto INIT = "init";
    static constexpr auto WELCOME = "welcome";
    static constexpr auto WAITING = "waiting";
    static constexpr auto JOIN = "join";
    static constexpr auto CHAT = "chat";
    static constexpr auto DRAW = "draw";
    static constexpr auto TURN = "turn";
    static constexpr auto START = "start";
    static constexpr auto LINE_DRAW = "lineDraw";
    static constexpr auto STENCIL_DRAW = "stencilDraw";
    static constexpr auto UPDATE_MOUSE = "updateMouse";
    static constexpr auto CLEAR = "clear";
    static constexpr auto SKIP_ROUND = "skip";
    static constexpr auto IN_ROUND_JOIN = "inroundjoin";
    static constexpr auto WARN = "warn";
    static constexpr auto PENALIZE = "penalize";
    static constexpr auto GUESSED = "guessed";
    static constexpr auto CORRECT = "correct";
    static constexpr auto CORRECT_GUESS = "correct_guess";
    static constexpr auto SYSTEM = "system";
    static constexpr auto SAY = "say";
    static constexpr auto WIN = "win";
    static constexpr auto RESET = "reset";
    static constexpr auto NO_PLAYERS = "noPlayers";
    static constexpr auto PLAYER_LEFT = "left";
    static constexpr auto HARDNESS = "hardness";
    static constexpr auto KICK = "kick";
    static constexpr auto RECEIVED_REWARD = "receivedReward";
    static constexpr auto NO_MONEY = "noMoney";
    static constexpr auto NO_ENOUGH_TICKETS = "noenoughtickets";
    static constexpr auto UPDATE_MONEY = "updateMoney";
    static constexpr auto UPDATE_TICKETS = "updatetickets";
    static constexpr auto WORD_HINT = "hintPhrase";
    static constexpr auto WORD_LENGTH_HINT = "hintNumberOfLetters";
    static constexpr auto LETTER_HINT = "hintLetter";
    static constexpr auto VOWEL_HINT = "hintVowel";
    static constexpr auto VOWEL_NOT_FOUND = "hintVowelNotFound";
    static constexpr auto LEVEL_UP = "levelUp";
    static constexpr auto XP_PROGRESS_BAR = "XPProgressBar";
    static constexpr auto ADD_TIME = "addTime";
    static constexpr auto SET_BACKGROUND = "setBackground";
    static constexpr auto GET_PRODUCTS = "getProducts";
    static constexpr auto TRANSACTION_COMPLETE = "transactionCompleted";
    static constexpr auto TIME_OVER = "timeOver";
    static constexpr auto ALL_GUESSED = "allGuessed";
    static constexpr auto ROUND_INFO = "roundInfo";
    static constexpr auto AVATAR_CHANGED = "avatarChanged";
    static constexpr auto GET_REWARD_ID = "getRewardID";
    static constexpr auto GET_COLORS = "getColors";
    static constexpr auto GET_WARN_DATA = "getWarnData";
    static constexpr auto GET_REPORTPROCESSED_DATA = "getReportProcessedData";
    static constexpr auto IN_ROUND_PLAY = "inroundplay";
    static constexpr auto INIT_CHALLENGE = "initChallenge";
    static constexpr auto WELCOME_CHALLENGE = "welcomeChallenge";
    static constexpr auto GET_CHALLENGE_DATA = "getChallengeData";
    static constexpr auto END_CHALLENGE = "endChallenge";
    static constexpr auto INCORRECT_GUESS = "incorrectGuess";
    static constexpr auto BUY_ATTEMPTS = "buyAttempts";
    static constexpr auto NOBODY_GUESS = "nobodyGuess";
    static constexpr auto MULTISESSION = "multisession";
    static constexpr auto WAITING_PLAYERS_JOINED = "waitingPlayersJoined";
    // Read by position, so they have no layout.
    static constexpr auto SET_CLOCK_TIME = "setClockTime";
    static constexpr auto HIDE_CLOCK = "hideClock";
    static constexpr auto FULL_ROOM = "fullroom";

    static constexpr int NO_GROUP = -1;

    ReceivedMessage() = delete;

    // Each raises a `vantorix::MessageReadError` for a type without a layout, a key that is not in it, or a field that
    // the message lacks or holds in another kind.
    static bool getBoolean(const vantorix::MultiplayerMessage& message, std::string_view key, int group = NO_GROUP);
    static runtime::Bytes getByteArray(const vantorix::MultiplayerMessage& message, std::string_view key,
                                       int group = NO_GROUP);
    static double getNumber(const vantorix::MultiplayerMessage& message, std::string_view key, int group = NO_GROUP);
    static std::uint32_t getUInt(const vantorix::MultiplayerMessage& message, std::string_view key,
                                 int group = NO_GROUP);
    static int getInt(const vantorix::MultiplayerMessage& message, std::string_view key, int group = NO_GROUP);
    static std::string getString(const vantorix::MultiplayerMessage& message, std::string_view key,
                                 int group = NO_GROUP);

    /// The number of whole groups (players, products) in the message; its length if its type repeats nothing.
    static int getLoopLength(const vantorix::MultiplayerMessage& message);

private:
    /// A type's fields by key, at a position from the first value, or from the end when negative; a type that
    /// repeats a group also holds its group's size under `COUNT` and the number of its other fields under
    /// `NON_LOOP_COUNT`.
    using Entry = std::unordered_map<std::string_view, int>;
    static constexpr std::string_view COUNT = "_count";
    static constexpr std::string_view NON_LOOP_COUNT = "_nonLoopCount";

    static const std::unordered_map<std::string_view, Entry> m_messageToPropertyMap;

    static const Entry& entryOf(const vantorix::MultiplayerMessage& message);
    /// The reader of the message at the field's position; whatever it raises becomes a read error.
    template <class Value>
    static Value getValue(Value (vantorix::MultiplayerMessage::*reader)(int) const,
                          const vantorix::MultiplayerMessage& message, std::string_view key, int group);
};

} // namespace game
