#include "game/gameplay/ReceivedMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace game {
namespace {

using vantorix::MultiplayerMessage;
using Keys = std::vector<std::string_view>;

/// A message is its head, any number of groups, then its tail.
struct Layout {
    Keys head;
    Keys group;
    Keys tail;
};

const std::unordered_map<std::string_view, Layout>& layouts()
{
    using M = ReceivedMessage;
    using P = ReceivedProperties;
    static const std::unordered_map<std::string_view, Layout> table{
        {M::INIT, {{P::ID, P::NAME, P::XP, P::LEVEL, P::XP_TO_LEVEL, P::AVATAR, P::USER_ID, P::GOLD}}},
        {M::WELCOME,
         {.head = {P::ENOUGH_PLAYERS, P::IN_GAME, P::PLAYERS_NEEDED, P::CLOCK_ID},
          .group = {P::ID, P::NAME, P::SCORE, P::LEVEL, P::XP_PROGRESS, P::PLAYER_STATE, P::XP, P::AVATAR, P::USER_ID,
                    P::WAITING_NEXT_ROUND},
          .tail = {P::HINT_PHRASE_PRICE, P::HINT_PHRASE_ALL_PRICE, P::HINT_WORD_LENGTH_PRICE, P::HINT_LETTER_PRICE,
                   P::HINT_VOWEL_PRICE, P::ADD_TIME_PRICE, P::ALL_STROKES_PRICE}}},
        {M::WAITING, {{P::INTER_ROUND_TIME}}},
        {M::JOIN,
         {{P::ID, P::NAME, P::SCORE, P::LEVEL, P::AVATAR, P::PLAYER_STATE, P::USER_ID, P::PLAYERS_NEEDED,
           P::WAITING_NEXT_ROUND}}},
        {M::CHAT, {{P::ID, P::TEXT, P::NAME, P::USER_ID}}},
        {M::DRAW,
         {{P::EASY_WORD, P::EASY_HINT, P::MEDIUM_WORD, P::MEDIUM_HINT, P::HARD_WORD, P::HARD_HINT, P::TIME_TO_CHOOSE,
           P::LAST_WORD, P::LAST_TO_DRAW, P::ID, P::LAST_PLAYERS_GUESSED}}},
        {M::TURN, {{P::ID, P::TIME_TO_CHOOSE, P::LAST_WORD, P::LAST_TO_DRAW, P::USER_ID, P::LAST_PLAYERS_GUESSED}}},
        {M::START, {{P::ROUND_DURATION, P::TIME_TO_CHOOSE}}},
        {M::LINE_DRAW, {{P::MS, P::X1, P::Y1, P::X2, P::Y2, P::COLOR, P::SIZE, P::BRUSH}}},
        {M::STENCIL_DRAW, {{P::STENCIL_ID, P::A, P::D, P::TX, P::TY}}},
        {M::UPDATE_MOUSE, {{P::ID, P::MS, P::X1, P::Y1}}},
        {M::SKIP_ROUND, {{P::ID}}},
        {M::IN_ROUND_JOIN,
         {.head = {P::ROUND_TIME, P::HARDNESS, P::ID},
          .group = {P::MS, P::X1, P::Y1, P::X2, P::Y2, P::COLOR, P::SIZE, P::BRUSH}}},
        {M::WARN, {{P::ID, P::WARNINGS_LEFT, P::USER_ID}}},
        {M::PENALIZE, {{P::ID, P::USER_ID}}},
        {M::GUESSED, {{P::ID, P::POINTS, P::SCORE, P::DRAW_AWARD, P::ROUND_DURATION, P::ROUND_TIME, P::USER_ID}}},
        {M::CORRECT,
         {{P::POINTS, P::SCORE, P::DRAW_AWARD, P::ROUND_DURATION, P::ROUND_TIME, P::ID, P::LAST_WORD,
           P::WAITING_NEXT_ROUND}}},
        {M::CORRECT_GUESS,
         {{P::DRAW_AWARD, P::SCORE, P::ROUND_DURATION, P::ROUND_TIME, P::ID, P::OTHER_NAME, P::OTHER_POINTS,
           P::OTHER_SCORE, P::OTHER_ID}}},
        {M::SYSTEM, {{P::TEXT}}},
        {M::SAY, {{P::ID, P::TEXT, P::NAME, P::USER_ID}}},
        {M::WIN,
         {.group = {P::ID, P::SCORE, P::XP_EARNED, P::XP_PROGRESS, P::PLACE, P::NAME, P::USER_ID, P::GOLD, P::LEVEL,
                    P::TICKETS},
          .tail = {P::TIME_BEFORE_NEXT_ROUND, P::LAST_WORD, P::LAST_TO_DRAW}}},
        {M::RESET, {{P::PLAYERS_LEFT, P::RESET_SCORES}}},
        {M::NO_PLAYERS, {{P::PLAYERS_NEEDED}}},
        {M::PLAYER_LEFT, {{P::ID, P::NAME, P::USER_ID}}},
        {M::HARDNESS, {{P::HARDNESS, P::ID, P::USER_ID}}},
        {M::RECEIVED_REWARD, {{P::REWARD}}},
        {M::NO_MONEY, {{P::ITEM_KEY, P::DATA}}},
        {M::NO_ENOUGH_TICKETS, {}},
        {M::UPDATE_MONEY, {{P::GOLD}}},
        {M::UPDATE_TICKETS, {{P::TICKETS}}},
        {M::WORD_HINT, {{P::HINT, P::GOLD, P::ID}}},
        {M::WORD_LENGTH_HINT, {{P::WORD_LENGTH, P::GOLD, P::ID}}},
        {M::LETTER_HINT, {{P::LETTER, P::GOLD, P::ID}}},
        {M::VOWEL_HINT, {{P::LETTER, P::INDICES, P::GOLD, P::ID}}},
        {M::VOWEL_NOT_FOUND, {{P::LETTER, P::GOLD, P::ID}}},
        {M::LEVEL_UP, {{P::LEVEL, P::XP, P::XP_TO_LEVEL, P::XP_PROGRESS, P::GOLD, P::ROOM, P::AVATAR}}},
        {M::XP_PROGRESS_BAR, {{P::XP_PROGRESS_CHANGE}}},
        {M::ADD_TIME, {{P::ROUND_TIME, P::ADD_TIME_AMOUNT, P::GOLD}}},
        {M::SET_BACKGROUND, {{P::ID}}},
        {M::GET_PRODUCTS,
         {.group = {P::ITEM_KEY, P::ITEM_TYPE, P::NAME, P::IS_AVAILABLE, P::IS_SELECTED, P::PRICE, P::ORDER_ID,
                    P::DATA}}},
        {M::TRANSACTION_COMPLETE, {{P::ITEM_KEY, P::GOLD}}},
        {M::TIME_OVER, {{P::LAST_WORD, P::DISPLAY_TIME}}},
        {M::ALL_GUESSED, {{P::ID}}},
        {M::ROUND_INFO, {{P::ROUND_COUNT, P::ROUND_TOTAL, P::ROUNDS_LEFT}}},
        {M::AVATAR_CHANGED, {{P::ID, P::USER_ID, P::AVATAR}}},
        {M::GET_REWARD_ID, {{P::REWARD_ID}}},
        {M::GET_COLORS, {{P::COLOR}}},
        {M::GET_WARN_DATA, {{P::IMAGE_DATA}}},
        {M::GET_REPORTPROCESSED_DATA, {{P::TYPE, P::PLAYER_NAME}}},
        {M::IN_ROUND_PLAY, {{P::ID, P::HARDNESS, P::ROUND_TIME}}},
        {M::INIT_CHALLENGE, {}},
        {M::WELCOME_CHALLENGE,
         {{P::IMAGE_DATA, P::HINT_PHRASE_PRICE, P::HINT_PHRASE_ALL_PRICE, P::HINT_WORD_LENGTH_PRICE,
           P::HINT_LETTER_PRICE, P::HINT_VOWEL_PRICE, P::ADD_TIME_PRICE, P::ALL_STROKES_PRICE}}},
        {M::GET_CHALLENGE_DATA, {}},
        {M::END_CHALLENGE, {{P::CHALLENGE_WIN, P::XP, P::XP_PROGRESS, P::XP_PROGRESS_CHANGE}}},
        {M::INCORRECT_GUESS, {{P::ATTEMPTS, P::REMAINING_ATTEMPTS}}},
        {M::BUY_ATTEMPTS, {{P::REMAINING_ATTEMPTS, P::GOLD}}},
        {M::NOBODY_GUESS, {}},
        {M::MULTISESSION, {}},
        {M::WAITING_PLAYERS_JOINED, {.group = {P::ID}}},
    };
    return table;
}

const Layout& layoutOf(const MultiplayerMessage& message)
{
    const auto found = layouts().find(message.type());
    if (found == layouts().end())
        throw vantorix::MessageReadError("Message is not defined: " + message.type());
    return found->second;
}

int count(const Keys& keys)
{
    return static_cast<int>(keys.size());
}

std::optional<int> indexOf(const Keys& keys, std::string_view key)
{
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end())
        return std::nullopt;
    return static_cast<int>(found - keys.begin());
}

int positionOf(const MultiplayerMessage& message, std::string_view key, int group)
{
    const Layout& layout = layoutOf(message);
    const int groupOffset = std::max(group, 0) * count(layout.group);
    if (const auto index = indexOf(layout.head, key))
        return *index + groupOffset;
    if (const auto index = indexOf(layout.group, key))
        return count(layout.head) + *index + groupOffset;
    if (const auto index = indexOf(layout.tail, key)) {
        const int position = message.length() - count(layout.tail) + *index;
        // A message shorter than its tail lacks the field, just like one that ends too early.
        return position < 0 ? message.length() : position;
    }
    throw vantorix::MessageReadError(fmt::format("Property {} not defined for message {}", key, message.type()));
}

/// The message's own getter at the field's position; whatever it raises becomes a read error.
template <class Value>
Value read(const MultiplayerMessage& message, std::string_view key, int group,
           Value (MultiplayerMessage::*getter)(int) const)
{
    const int position = positionOf(message, key, group);
    try {
        return (message.*getter)(position);
    } catch (const std::exception& error) {
        throw vantorix::MessageReadError(
            fmt::format("{} of {} at {} of {}: {}", key, message.type(), position, message.length(), error.what()));
    }
}

} // namespace

bool ReceivedMessage::getBoolean(const MultiplayerMessage& message, std::string_view key, int group)
{
    return read(message, key, group, &MultiplayerMessage::getBoolean);
}

runtime::Bytes ReceivedMessage::getByteArray(const MultiplayerMessage& message, std::string_view key, int group)
{
    return read(message, key, group, &MultiplayerMessage::getByteArray);
}

double ReceivedMessage::getNumber(const MultiplayerMessage& message, std::string_view key, int group)
{
    return read(message, key, group, &MultiplayerMessage::getNumber);
}

std::uint32_t ReceivedMessage::getUInt(const MultiplayerMessage& message, std::string_view key, int group)
{
    return read(message, key, group, &MultiplayerMessage::getUInt);
}

int ReceivedMessage::getInt(const MultiplayerMessage& message, std::string_view key, int group)
{
    return read(message, key, group, &MultiplayerMessage::getInt);
}

std::string ReceivedMessage::getString(const MultiplayerMessage& message, std::string_view key, int group)
{
    return read(message, key, group, &MultiplayerMessage::getString);
}

int ReceivedMessage::getLoopLength(const MultiplayerMessage& message)
{
    const Layout& layout = layoutOf(message);
    if (layout.group.empty())
        return message.length();
    return std::max(message.length() - count(layout.head) - count(layout.tail), 0) / count(layout.group);
}

} // namespace game
