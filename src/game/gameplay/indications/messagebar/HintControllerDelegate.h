#pragma once

#include "runtime/geometry/Geometry.h"

#include <string>
#include <vector>

namespace game {

/// Receives the word length and the letters that the hint reveals have flown to it.
class HintControllerDelegate {
public:
    virtual ~HintControllerDelegate() = default;

    virtual void setWordLength(int length) = 0;
    /// `indices` are the letter's 0-based positions in the word.
    virtual void setLetter(const std::string& letter, const std::vector<int>& indices) = 0;
    /// In the layer manager's space: where the reveals fly before they report.
    virtual runtime::Point hintPosition() = 0;
};

} // namespace game
