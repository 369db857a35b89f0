/*
 * Splits a text into words and tests each against fixed lists, first as typed and then with common
 * disguises undone. filterBadWords() and containsBadWord() share the splitting and the test, so
 * they agree on what is offensive. isBadWord() calls containsBadWord() again for the pieces
 * between symbols. The lists are lower-case ASCII, and words are lowered before they are compared.
 */
#include "protocol/BadWords.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace protocol {
namespace {

// clang-format off
constexpr std::array<std::string_view, 127> WHOLE_WORDS{
    "anal", "anus", "arse", "arsehole", "ass", "asses", "asshat", "asshole", "assholes", "asswipe", "ballsack",
    "bastard", "bastards", "bellend", "biatch", "blowjob", "blowjobs", "bollock", "bollocks", "boner", "boob",
    "boobies", "boobs", "bugger", "butthole", "buttplug", "chink", "chinks", "clit", "clitoris", "cock", "cocks",
    "cocksucker", "coon", "coons", "crap", "crappy", "cum", "cumming", "cumshot", "dago", "damn", "damned", "dick",
    "dickhead", "dickheads", "dicks", "dickwad", "dildo", "dildos", "piss", "douche", "douchebag", "dyke",
    "dykes", "erection", "fag", "fags", "fap", "fck", "fcuk", "feck", "fellatio", "fuk", "fuq", "gangbang",
    "goddamn", "goddamned", "gook", "handjob", "hentai", "homo", "hooker", "horny", "incest", "jackoff", "jerkoff",
    "jizz", "kike", "knobhead", "kys", "labia", "milf", "minge", "nazi", "nazis", "nutsack", "orgy", "paedo",
    "paki", "pedo", "pedophile", "penis", "perv", "prick", "pricks", "pube", "pubes", "pussies", "pussy", "queef",
    "raghead", "rape", "raped", "rapist", "retard", "retarded", "rimjob", "schlong", "scrotum", "semen", "sex",
    "sexy", "shag", "skank", "smegma", "spastic", "spic", "stfu", "tit", "tits", "titties", "tosser", "towelhead",
    "tranny", "turd", "wetback"};
// Matched at the start of a word, so longer forms are caught without being listed.
constexpr std::array<std::string_view, 18> BEGINNINGS{
    "bitch", "cunt", "ejaculat", "fagg", "phuck", "masturbat", "molest", "nigga", "nigger", "orgasm", "pisse",
    "porn", "slut", "testicl", "twat", "vagin", "wank", "whore"};
constexpr std::array<std::string_view, 3> ENDINGS{
    "dumbass", "jackass", "smartass"};
// Matched at any position, so an entry here also condemns each longer word that contains it.
constexpr std::array<std::string_view, 2> ANYWHERE{
    "fuck", "shit"};
// clang-format on

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> LOOK_ALIKES{
    {{"$", "s"}, {"5", "s"}, {"!", "l"}, {"0", "o"}, {"1", "i"}, {"#", "h"}, {"€", "e"}, {"(", "c"}}};

bool isSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

/// For a lower-case word.
bool isSymbol(char byte)
{
    return !(byte >= 'a' && byte <= 'z') && !(byte >= '0' && byte <= '9') && byte != '_' && byte != '|' && byte != ' ';
}

bool isOneCharacter(std::string_view word)
{
    // UTF-8 continuation bytes are not counted, so "é" is one character although it takes two
    // bytes. An empty word counts as none.
    return std::ranges::count_if(word, [](char byte) { return (byte & 0xC0) != 0x80; }) == 1;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement that contains `from` cannot
    // loop.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// Words end at a blank or at a run of white space; a lone tab or line break is part of its word.
std::vector<std::string> splitWords(std::string_view text)
{
    // The list starts with an empty word, so a leading blank leaves an empty first word: " a"
    // gives "" and "a".
    std::vector<std::string> words(1);
    for (auto at = text.begin(); at != text.end();) {
        const auto spaces = std::find_if_not(at, text.end(), isSpace) - at;
        if (spaces > 1 || *at == ' ') {
            words.emplace_back();
            at += spaces;
        } else {
            words.back() += *at++;
        }
    }
    return words;
}

/// The words of the text, with letters that were typed one by one put together again.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    bool spelling = false;
    for (auto& word : splitWords(text)) {
        // Measured before the word is moved from below.
        const bool single = isOneCharacter(word);
        // "d a m n it" gives "damn" and "it": each single letter joins the one before, and "it"
        // ends the run.
        if (spelling && single)
            words.back() += word;
        else
            words.push_back(std::move(word));
        spelling = single;
    }
    return words;
}

bool isListed(std::string_view word)
{
    using std::ranges::any_of;
    return any_of(WHOLE_WORDS, [word](auto entry) { return word == entry; }) ||
           any_of(BEGINNINGS, [word](auto entry) { return word.starts_with(entry); }) ||
           any_of(ENDINGS, [word](auto entry) { return word.ends_with(entry); }) ||
           any_of(ANYWHERE, [word](auto entry) { return word.find(entry) != std::string_view::npos; });
}

bool isBadWord(std::string word)
{
    // Only ASCII letters are lowered; the bytes of other characters stay as they are.
    for (char& byte : word)
        if (byte >= 'A' && byte <= 'Z')
            byte += 'a' - 'A';

    // "d.a.m.n" becomes "damn" here. Digits, "_" and "|" are not symbols and stay.
    std::string stripped = word;
    std::erase_if(stripped, isSymbol);
    if (isListed(word) || isListed(stripped))
        return true;

    // "oh,damn" would be stripped to "ohdamn", which no list has, so the parts are also tried as
    // words of their own. The recursion stops after one level, because the spaced text has no
    // symbols left to replace.
    std::string spaced = word;
    std::ranges::replace_if(spaced, isSymbol, ' ');
    if (spaced != word && containsBadWord(spaced))
        return true;

    // Works on the word with its symbols still in place, since some of them stand for letters:
    // "b00b" becomes "boob".
    for (const auto& [symbol, letter] : LOOK_ALIKES)
        word = replaced(std::move(word), symbol, letter);
    // Both readings of "z" are needed: "j1zz" matches with it kept, "b00bz" only once it has
    // become "s".
    return isListed(word) || isListed(replaced(word, "z", "s"));
}

} // namespace

std::string filterBadWords(std::string_view text, std::optional<std::string_view> replacement)
{
    // Rebuilding a clean text would shrink its runs of white space to one blank and join its
    // single letters, so it is returned as it came.
    if (!containsBadWord(text))
        return std::string(text);
    std::vector<std::string> kept;
    for (auto& word : wordsOf(text)) {
        // A word typed letter by letter counts as one here, so "d a m n it" comes out as "**** it"
        // with the default replacement.
        if (!isBadWord(word))
            kept.push_back(std::move(word));
        else if (replacement)
            kept.emplace_back(*replacement);
    }
    return fmt::format("{}", fmt::join(kept, " "));
}

bool containsBadWord(std::string_view text)
{
    return std::ranges::any_of(wordsOf(text), isBadWord);
}

} // namespace protocol
