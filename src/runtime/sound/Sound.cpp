/*
 * Loads a named wave file into samples and plays them through the shared Mixer.
 */
#include "runtime/sound/Sound.h"

#include "runtime/core/Installation.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/WaveFile.h"

#include <stdexcept>

namespace runtime {

std::shared_ptr<Sound> Sound::embedded(const std::string& name)
{
    // Without a slash the name cannot point into another folder.
    if (name.find('/') != std::string::npos)
        throw std::invalid_argument("Not the name of a sound: " + name);
    return std::make_shared<Sound>(name, readWaveFile(installedPath("sounds/" + name + ".wav")));
}

Sound::Sound(std::string name, Samples samples) : m_name(std::move(name)), m_samples(std::move(samples)) {}

Milliseconds Sound::duration() const
{
    // Rounds up, so that a channel's timer does not complete before the last sample: 44,101
    // samples give 1001 ms, not 1000.
    return (std::ssize(m_samples) * 1000 + SAMPLE_RATE - 1) / SAMPLE_RATE;
}

std::shared_ptr<SoundChannel> Sound::play(double volume, int times)
{
    return Mixer::instance().play(share(*this), volume, times);
}

} // namespace runtime
