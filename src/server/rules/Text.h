#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Lower case for the letters a to z, which are all that words and keys hold.
std::string lowerCase(std::string_view text);

/// One trimmed line of at most `maxCharacters`, in which every line break and control character became a blank.
std::string singleLine(std::string_view text, std::size_t maxCharacters);

/// The number that `text` is, all of it.
std::optional<int> wholeNumber(std::string_view text);

} // namespace server
