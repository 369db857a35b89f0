#pragma once

#include "vantorix/Callbacks.h"

#include <memory>
#include <optional>

namespace runtime {
class Sound;
}

namespace vantorix {

/// A sound on its way from a factory to the sound manager.
struct SoundData {
    std::string name;
    std::shared_ptr<runtime::Sound> sound;
    /// Absent for a sound that ships with the game.
    std::optional<std::string> url;
    DoneCallback onLoaded;
};

} // namespace vantorix
