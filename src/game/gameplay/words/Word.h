#pragma once

#include <string>

namespace game {

/// One of the words that a drawer may choose, with the hint that goes with it.
struct Word {
    std::string text;
    std::string hint;
};

} // namespace game
