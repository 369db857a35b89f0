#pragma once

#include <string>
#include <string_view>

namespace game {

/// Cleans a typed text of offensive words before it leaves the device: chat guesses and chosen player names.
class Badwords {
public:
    /// When true, a bad word is dropped instead of replaced.
    static constexpr bool removeBadWords = false;
    static constexpr std::string_view badwordReplacement = "****";

    Badwords() = delete;

    /// A clean text comes back untouched; a filtered one with its runs of blanks collapsed and its runs of single
    /// letters joined.
    static std::string Filter(std::string_view text);
};

} // namespace game
