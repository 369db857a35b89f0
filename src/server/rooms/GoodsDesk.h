#pragma once

#include "protocol/Message.h"

#include <optional>
#include <set>
#include <string>

namespace server {

struct RoomContext;
struct Word;

/// Lists, prices and sells the drawing tools and the hints for gold, on whichever room a player asks.
class GoodsDesk {
public:
    static constexpr std::string_view ALL_STROKES = "AllStrokes";

    explicit GoodsDesk(RoomContext& context) : m_context(context) {}

    /// Where a list is shown: the match sells for gold, the lobby's shop for real money and sells avatars and clocks.
    enum class Till { Match, Shop };

    /// Every row of the type, owned or not; none for a type that is not sold here.
    protocol::Message products(const std::string& player, std::string_view type, Till till) const;
    /// The owned colour sets.
    protocol::Message colors(const std::string& player) const;
    /// Never charges for what is owned already. The client waits for an answer, so a key that is not sold for gold
    /// gets the same one as gold that does not reach.
    protocol::Message buy(const std::string& player, const std::string& key) const;

    /// Stores the player's avatar or clock; false, and nothing stored, when the key is not one of the type that the
    /// player owns.
    bool choose(const std::string& player, std::string_view type, const std::string& key) const;
    /// The avatar's code, 0 for none chosen.
    int avatarOf(const std::string& player) const;

    /// Free goods are everyone's.
    bool owns(const std::set<std::string>& goods, std::string_view type, int orderId) const;

    /// The answer to a guesser's order of a hint; `paid` when the gold was taken.
    struct HintSale {
        protocol::Message answer;
        bool paid = false;
    };
    /// Sells a hint of the word for gold: its clue ("HintPhrase"), its length ("HintNumberOfLetters"), its first
    /// letter ("HintLetter") or where a vowel stands in it ("HintVowel" with the vowel). Nothing for a hint that is not
    /// sold, or that `bought`, the guesser's hints so far, holds already; a paid hint joins them.
    std::optional<HintSale> sellHint(const std::string& player, const std::string& kind,
                                     const std::optional<std::string>& vowel, const Word& word,
                                     std::set<std::string>& bought) const;

private:
    RoomContext& m_context;
};

} // namespace server
