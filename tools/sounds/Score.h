#pragma once

#include "runtime/sound/Sound.h"

#include <iosfwd>

namespace tools {

/// Plays a score, as assets/sounds/README.md describes it. A fault raises an error that names the score and the line.
runtime::Sound::Samples synthesise(std::istream& score, const std::string& name);

} // namespace tools
