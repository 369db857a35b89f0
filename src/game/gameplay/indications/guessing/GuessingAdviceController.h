#pragma once

#include "game/gameplay/indications/IndicationController.h"
#include "runtime/geometry/Geometry.h"

#include <string>
#include <vector>

namespace game {

/// The guesser's advice: who draws, how hard the word is, and the revealed letters. Without its popup, which no
/// message opens, the hint results go nowhere.
class GuessingAdviceController : public IndicationController {
public:
    void setWordLength(int /*length*/) {}
    void setLetter(const std::string& /*letter*/, const std::vector<int>& /*indices*/) {}
    runtime::Point hintPosition() const { return {0, 0}; }
};

} // namespace game
