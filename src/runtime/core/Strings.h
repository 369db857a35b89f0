#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text of the program is UTF-8. A "character" is one code point.
namespace runtime {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string toCharacters(std::string_view text);
std::string toUtf8(std::u32string_view characters);
int characterCount(std::string_view text);

/// Without blanks, tabs and line breaks at either end.
std::string trimmed(std::string_view text);
/// An empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Only the letters a to z change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Safe as one path segment or query value of an address.
std::string percentEncoded(std::string_view text);
std::string percentDecoded(std::string_view text);

} // namespace runtime
