/*
 * Adds a repeating sound to a float mix, sample by sample, while its gain glides toward the wanted
 * volume.
 */
#include "runtime/sound/Voice.h"

#include <algorithm>

namespace runtime {

namespace {

// A jump in volume clicks, so every change is spread over at most 10 ms.
constexpr float GAIN_STEP = 100.F / Sound::SAMPLE_RATE;

} // namespace

// The duration reads m_timesLeft, which must therefore stay declared before it.
Voice::Voice(std::shared_ptr<const Sound> sound, double volume, int times)
    : m_sound(std::move(sound)),
      m_timesLeft(std::max(times, 1)),
      m_duration(std::max<Milliseconds>(m_sound->duration(), 1) * m_timesLeft)
{
    setVolume(volume);
    // Starts at full volume, as a glide up from 0 would soften the sound's attack.
    m_gain = static_cast<float>(m_volume);
}

void Voice::setVolume(double volume)
{
    // NaN fails the comparison and so becomes 0.
    m_volume = volume > 0 ? std::min(volume, 1.0) : 0;
}

bool Voice::addTo(std::span<float> sum)
{
    const Sound::Samples& samples = m_sound->samples();
    if (samples.empty())
        return false;
    const bool stopping = m_stopping;
    const float wanted = stopping ? 0 : static_cast<float>(m_volume);
    for (float& value : sum) {
        m_gain += std::clamp(wanted - m_gain, -GAIN_STEP, GAIN_STEP);
        value += m_gain * static_cast<float>(samples[m_position]);
        if (++m_position == samples.size()) {
            m_position = 0;
            if (--m_timesLeft == 0)
                return false;
        }
    }
    // The last step is clamped to what remains, so a fading gain lands on exactly 0.
    return !stopping || m_gain > 0;
}

} // namespace runtime
