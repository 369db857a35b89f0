/*
 * Loads a room's words, judges chat lines against them and deals one word of each hardness. load
 * refuses empty sections, duplicates and unfit words, and the other methods rely on that. Words
 * are handed out as pointers into the list, so it must outlive them, and a caller's `dealt` set
 * fits only the list that filled it.
 */
#include "server/rules/WordList.h"

#include "protocol/BadWords.h"
#include "server/rules/DataNode.h"
#include "server/rules/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

// The position is the hardness, so the order must stay easy, medium, hard.
constexpr std::array<std::string_view, HARDNESSES> SECTIONS{"easy", "medium", "hard"};
constexpr std::size_t LONGEST_WORD = 20;

bool isLetter(char character)
{
    return character >= 'a' && character <= 'z';
}

Word readWord(const DataNode& node)
{
    Word word{node.key(), node.text()};
    if (word.text.empty() || word.text.size() > LONGEST_WORD || !std::ranges::all_of(word.text, isLetter))
        node.fail(fmt::format("must be up to {} letters from a to z", LONGEST_WORD));
    // A plain substring search: "cat" is refused with the hint "Catalogue" as well.
    if (lowerCase(word.hint).find(word.text) != std::string::npos)
        node.fail("stands in its own hint");
    if (protocol::containsBadWord(word.text))
        node.fail("could never be guessed, because the bad-word filter hides it");
    return word;
}

} // namespace

bool Word::isGuessedBy(std::string_view guess) const
{
    // The limit in bytes can never cut the guess, as it has no more characters than bytes.
    return lowerCase(singleLine(guess, guess.size())) == text;
}

bool Word::isGivenAwayBy(std::string_view line) const
{
    std::string letters = lowerCase(line);
    // Dropping all but letters finds "c-a t", but also joins neighbouring words: "magic attic"
    // gives away "cat".
    std::erase_if(letters, [](char character) { return !isLetter(character); });
    return letters.find(text) != std::string::npos;
}

WordList WordList::load(const std::string& file)
{
    const DataNode root = DataNode::load(file);
    WordList list;
    for (int hardness = 0; hardness < HARDNESSES; ++hardness) {
        const DataNode& section = root[SECTIONS[hardness]];
        if (section.entries().empty())
            section.fail("has no words");
        for (const DataNode& entry : section.entries()) {
            // Searches all hardnesses loaded so far, so a word cannot stand in two sections
            // either.
            if (list.find(entry.key()))
                entry.fail("is listed twice");
            list.m_words[hardness].push_back(readWord(entry));
        }
    }
    return list;
}

const Word* WordList::find(std::string_view text) const
{
    for (const auto& words : m_words) {
        if (const auto word = std::ranges::find(words, text, &Word::text); word != words.end())
            return &*word;
    }
    return nullptr;
}

WordOffer WordList::deal(const RandomBelow& random, std::set<const Word*>& dealt) const
{
    WordOffer offer{};
    for (int hardness = 0; hardness < HARDNESSES; ++hardness) {
        const auto& words = m_words[hardness];
        // Only this hardness is cleared, which leaves `fresh` with at least one word.
        if (std::ranges::all_of(words, [&](const Word& word) { return dealt.contains(&word); }))
            std::ranges::for_each(words, [&](const Word& word) { dealt.erase(&word); });

        std::vector<const Word*> fresh;
        for (const Word& word : words) {
            if (!dealt.contains(&word))
                fresh.push_back(&word);
        }
        offer[hardness] = fresh[random(fresh.size())];
        dealt.insert(offer[hardness]);
    }
    return offer;
}

} // namespace server
