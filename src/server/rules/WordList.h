#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Easy, medium and hard, counted from 0.
inline constexpr int HARDNESSES = 3;
inline constexpr int HARD = 2;

/// Gives a random number below its argument.
using RandomBelow = std::function<std::size_t(std::size_t)>;

/// Something to draw, with the phrase that a guesser can buy.
struct Word {
    std::string text;
    std::string hint;

    bool isGuessedBy(std::string_view guess) const;
    /// Also true when the line spells the word out between blanks or signs.
    bool isGivenAwayBy(std::string_view line) const;
};

/// One word of each hardness.
using WordOffer = std::array<const Word*, HARDNESSES>;

/// The words of one lobby room.
class WordList {
public:
    /// Throws DataError.
    static WordList load(const std::string& file);

    const std::vector<Word>& words(int hardness) const { return m_words.at(hardness); }
    const Word* find(std::string_view text) const;

    /// Picks words that are not in `dealt` and adds them to it; a hardness that has run out starts afresh.
    WordOffer deal(const RandomBelow& random, std::set<const Word*>& dealt) const;

private:
    std::array<std::vector<Word>, HARDNESSES> m_words;
};

} // namespace server
