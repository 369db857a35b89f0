/*
 * Declares plain structs that double as message layouts: `toMessage` and `parse` walk their fields
 * in order, so moving, adding or retyping a field changes the message itself. `TYPE` is static and
 * therefore names the message without being one of its values. Requests have a namespace of their
 * own because an answer may share a request's `TYPE` while its fields differ, as with
 * "getProducts".
 */
#pragma once

#include "protocol/messages/Layout.h"

// Products, hints and balances, which several kinds of room serve. `gold` is always the balance afterwards.
namespace protocol::goods::request {

struct GetProducts {
    static constexpr std::string_view TYPE = "getProducts";
    std::string productType;
};

struct GetColors {
    static constexpr std::string_view TYPE = "getColors";
};

struct Buy {
    static constexpr std::string_view TYPE = "buy";
    std::string itemKey;
};

struct Hint {
    static constexpr std::string_view TYPE = "hint";
    std::string itemKey;
    // Optional and therefore last: a message with one value leaves it empty, and a second value
    // fills it.
    std::optional<std::string> vowel;
};

/// The id of a brag that friends may follow.
struct GetRewardId {
    static constexpr std::string_view TYPE = "getRewardID";
};

} // namespace protocol::goods::request

namespace protocol::goods {

// Without a `TYPE` it is no message by itself; inside another layout it stands for its seven
// integers in this order.
struct Prices {
    int phrase = 0;
    int phraseForAll = 0;
    int wordLength = 0;
    int letter = 0;
    int vowel = 0;
    int addTime = 0;
    int allStrokes = 0;
};

struct Product {
    std::string itemKey;
    std::string itemType;
    std::string name;
    bool available = false;
    bool selected = false;
    // A text, unlike the integer prices of the hints, so `parse` refuses a number here.
    std::string price;
    int orderId = 0;
    std::string data;
};

struct Products {
    static constexpr std::string_view TYPE = "getProducts";
    // Sent one after another with no count: two products make 2 * 8 = 16 values.
    std::vector<Product> products;
};

struct Colors {
    static constexpr std::string_view TYPE = "getColors";
    std::string palette;
};

/// The keys are joined by commas.
struct TransactionCompleted {
    static constexpr std::string_view TYPE = "transactionCompleted";
    std::string itemKeys;
    int gold = 0;
};

struct NoMoney {
    static constexpr std::string_view TYPE = "noMoney";
    // An empty optional writes nothing, so `data` needs `itemKey` set as well; alone it would be
    // read back as the key.
    std::optional<std::string> itemKey;
    std::optional<std::string> data;
};

struct NoEnoughTickets {
    static constexpr std::string_view TYPE = "noenoughtickets";
};

struct RewardId {
    static constexpr std::string_view TYPE = "getRewardID";
    std::string rewardId;
};

struct UpdateMoney {
    static constexpr std::string_view TYPE = "updateMoney";
    int gold = 0;
};

struct UpdateTickets {
    static constexpr std::string_view TYPE = "updatetickets";
    int tickets = 0;
};

/// In the five hint answers, and only there, the player's id is a text.
struct HintPhrase {
    static constexpr std::string_view TYPE = "hintPhrase";
    std::string hint;
    int gold = 0;
    std::string id;
};

struct HintNumberOfLetters {
    static constexpr std::string_view TYPE = "hintNumberOfLetters";
    int wordLength = 0;
    int gold = 0;
    std::string id;
};

struct HintLetter {
    static constexpr std::string_view TYPE = "hintLetter";
    std::string letter;
    int gold = 0;
    std::string id;
};

struct HintVowel {
    static constexpr std::string_view TYPE = "hintVowel";
    std::string letter;
    std::string indices;
    int gold = 0;
    std::string id;
};

struct HintVowelNotFound {
    static constexpr std::string_view TYPE = "hintVowelNotFound";
    std::string letter;
    int gold = 0;
    std::string id;
};

} // namespace protocol::goods
