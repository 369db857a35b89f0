/*
 * Cleans and parses short texts from players and data, treating UTF-8 characters as units where
 * length counts, and keeping no state.
 */
#include "server/rules/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace server {
namespace {

constexpr std::array<std::string_view, 3> UNICODE_BREAKS{"\u0085", "\u2028", "\u2029"};

std::string_view firstCharacter(std::string_view text)
{
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut at the limit never splits
    // one.
    while (length < text.size() && (text[length] & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

bool isBlank(std::string_view character)
{
    // Without the cast, a signed char would make every byte from 0x80 up negative and so a blank.
    return static_cast<unsigned char>(character.front()) <= ' ' || character == "\x7F" ||
           std::ranges::find(UNICODE_BREAKS, character) != UNICODE_BREAKS.end();
}

} // namespace

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return result;
}

std::string singleLine(std::string_view text, std::size_t maxCharacters)
{
    std::string line;
    for (std::size_t count = 0; !text.empty() && count < maxCharacters;) {
        const std::string_view character = firstCharacter(text);
        text.remove_prefix(character.size());
        const bool blank = isBlank(character);
        // Leading blanks do not use up the limit: "  a\tb c" with a limit of 3 gives "a b".
        if (blank && line.empty())
            continue;
        line += blank ? " " : character;
        ++count;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    // Parsing must reach the end: "12a", " 12", "+12", an empty text and an overflow all give
    // nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace server
