#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// The text with each offensive word replaced, or dropped when there is no replacement. Words are also caught when
/// spelled with blanks, symbols or look-alike digits. A clean text comes back untouched.
std::string filterBadWords(std::string_view text, std::optional<std::string_view> replacement = "****");

bool containsBadWord(std::string_view text);

} // namespace protocol
