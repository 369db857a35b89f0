#pragma once

#include "runtime/sound/Sound.h"

// The one form in which the game keeps sounds: 16-bit mono WAV at `Sound::SAMPLE_RATE`. Failures raise an error.
namespace runtime {

Sound::Samples readWaveFile(const std::string& path);
void writeWaveFile(const std::string& path, const Sound::Samples& samples);

} // namespace runtime
