/*
 * Reads the fields of a multiplayer message by key instead of by position. The layouts list the
 * keys of each message type in order, and a table built from them maps type and key to a position,
 * counted from the front for head and group fields and from the back for tail fields. The typed
 * getters go through getValue, which looks up the position, shifts it for the wanted group and
 * reads there; getLoopLength tells callers how many groups they can ask for. An unknown type or
 * key comes out as a MessageReadError.
 */
#include "game/gameplay/ReceivedMessage.h"

#include <fmt/format.h>

#include <algorithm>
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
    // Counted from the end, because the number of groups before it varies.
    Keys tail;
};

/// The fields of every type that is read by key, in the order in which they stand.
std::unordered_map<std::string_view, Layout> layouts()
{
    using M = ReceivedMessage;
    using P = ReceivedProperties;
    // The order is the order in the message: a key added or moved shifts its neighbours. A key may
    // stand only once per type, since a repeated one would keep just its last position.
    return {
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
}

} // namespace

// Built once, during static initialisation, so a static object in another file must not count on
// it while being constructed. The keys are views, so the names they point to must live as long as
// the table.
const std::unordered_map<std::string_view, ReceivedMessage::Entry> ReceivedMessage::m_messageToPropertyMap = [] {
    std::unordered_map<std::string_view, Entry> table;
    for (const auto& [type, layout] : layouts()) {
        // Made even for a layout without fields, so that NOBODY_GUESS, for one, counts as a
        // defined type; only a request for one of its fields fails.
        Entry& entry = table[type];
        // Signed counts, because at - tail below must go negative.
        const int head = static_cast<int>(layout.head.size());
        const int group = static_cast<int>(layout.group.size());
        const int tail = static_cast<int>(layout.tail.size());
        for (int at = 0; at < head; ++at)
            entry[layout.head[static_cast<std::size_t>(at)]] = at;
        for (int at = 0; at < group; ++at)
            entry[layout.group[static_cast<std::size_t>(at)]] = head + at;
        // The last tail field gets -1. In WELCOME, with seven tail fields, ADD_TIME_PRICE is the
        // sixth and gets 5 - 7 = -2.
        for (int at = 0; at < tail; ++at)
            entry[layout.tail[static_cast<std::size_t>(at)]] = at - tail;
        // WELCOME has 4 head, 10 group and 7 tail fields, so COUNT is 10 and NON_LOOP_COUNT is 11.
        // Types without a group get neither, and that absence is how the code below recognises
        // them.
        if (group > 0) {
            entry[COUNT] = group;
            entry[NON_LOOP_COUNT] = head + tail;
        }
    }
    return table;
}();

const ReceivedMessage::Entry& ReceivedMessage::entryOf(const MultiplayerMessage& message)
{
    const auto found = m_messageToPropertyMap.find(message.type());
    if (found == m_messageToPropertyMap.end())
        throw vantorix::MessageReadError("Message is not defined: " + message.type());
    return found->second;
}

// The reader decides both what is read and what is returned. Give a group only for a key of the
// group part: a head key would be shifted too, as CLOCK_ID of WELCOME from 3 to 13. The group must
// be below getLoopLength, or the position runs on into the tail or past the end.
template <class Value>
Value ReceivedMessage::getValue(Value (MultiplayerMessage::*reader)(int) const, const MultiplayerMessage& message,
                                std::string_view key, int group)
{
    const Entry& entry = entryOf(message);
    // These two share the map with the fields but are sizes, not positions, so they are refused as
    // if undefined.
    const auto found = key == COUNT || key == NON_LOOP_COUNT ? entry.end() : entry.find(key);
    if (found == entry.end())
        throw vantorix::MessageReadError(fmt::format("Property {} not defined for message {}", key, message.type()));
    int position = found->second;
    // For a tail field the group is ignored. A WELCOME with two players is 4 + 20 + 7 = 31 values
    // long, so -2 becomes 29. In one of only 5 values, a stored -7 would give -2 and is replaced
    // by 5, one past the end.
    if (position < 0) {
        position += message.length();
        // A message shorter than its tail lacks the field, just like one that ends too early.
        if (position < 0)
            position = message.length();
    } else if (group != NO_GROUP) {
        // SCORE of WELCOME stands at 6, and for group 1 at 6 + 10 = 16. Without a COUNT the shift
        // is 0, so a group given for a type that has none changes nothing.
        const auto size = entry.find(COUNT);
        position += group * (size == entry.end() ? 0 : size->second);
    }
    // A standard exception from the reader is turned into a MessageReadError that names the key,
    // type and position, so callers have one type to catch.
    try {
        return (message.*reader)(position);
    } catch (const std::exception& error) {
        throw vantorix::MessageReadError(
            fmt::format("{} of {} at {} of {}: {}", key, message.type(), position, message.length(), error.what()));
    }
}

bool ReceivedMessage::getBoolean(const MultiplayerMessage& message, std::string_view key, int group)
{
    return getValue(&MultiplayerMessage::getBoolean, message, key, group);
}

runtime::Bytes ReceivedMessage::getByteArray(const MultiplayerMessage& message, std::string_view key, int group)
{
    return getValue(&MultiplayerMessage::getByteArray, message, key, group);
}

double ReceivedMessage::getNumber(const MultiplayerMessage& message, std::string_view key, int group)
{
    return getValue(&MultiplayerMessage::getNumber, message, key, group);
}

std::uint32_t ReceivedMessage::getUInt(const MultiplayerMessage& message, std::string_view key, int group)
{
    return getValue(&MultiplayerMessage::getUInt, message, key, group);
}

int ReceivedMessage::getInt(const MultiplayerMessage& message, std::string_view key, int group)
{
    return getValue(&MultiplayerMessage::getInt, message, key, group);
}

std::string ReceivedMessage::getString(const MultiplayerMessage& message, std::string_view key, int group)
{
    return getValue(&MultiplayerMessage::getString, message, key, group);
}

// For a type without a group this is the length of the message itself, not 0 or 1.
int ReceivedMessage::getLoopLength(const MultiplayerMessage& message)
{
    const Entry& entry = entryOf(message);
    const auto size = entry.find(COUNT);
    if (size == entry.end())
        return message.length();
    // A WELCOME of 31 values gives (31 - 11) / 10 = 2. The division drops a group cut short, and a
    // message shorter than its fixed part gives 0 instead of a negative count. The divisor is
    // never 0, as COUNT is stored only for a non-empty group.
    return std::max(message.length() - entry.at(NON_LOOP_COUNT), 0) / size->second;
}

} // namespace game
