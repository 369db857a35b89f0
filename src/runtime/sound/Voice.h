#pragma once

#include "runtime/sound/Sound.h"

#include <atomic>
#include <span>

namespace runtime {

/// The side of a `SoundChannel` that the device's thread reads: a place in a sound, and a volume.
class Voice {
public:
    Voice(std::shared_ptr<const Sound> sound, double volume, int times);

    const Sound& sound() const { return *m_sound; }
    Milliseconds duration() const { return m_duration; }
    double volume() const { return m_volume; }
    void setVolume(double volume);
    void fadeOut() { m_stopping = true; }

    /// Adds its next samples to `sum`. False once it has nothing more to give.
    bool addTo(std::span<float> sum);

private:
    std::shared_ptr<const Sound> m_sound;
    int m_timesLeft;
    Milliseconds m_duration;
    std::size_t m_position = 0;
    std::atomic<double> m_volume = 0;
    std::atomic<bool> m_stopping = false;
    float m_gain = 0;
};

} // namespace runtime
