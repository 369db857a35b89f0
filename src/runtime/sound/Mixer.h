#pragma once

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <deque>
#include <mutex>
#include <span>

namespace runtime {

/// Knows what is playing, and adds it up for the `SoundDevice` when there is one.
class Mixer {
public:
    static Mixer& instance();

    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double volume, int times);

    /// Oldest first.
    const std::vector<std::shared_ptr<SoundChannel>>& playing() const { return m_channels; }
    /// The names of the latest sounds that were started, oldest first.
    const std::deque<std::string>& played() const { return m_played; }
    /// Stops and forgets everything, as between tests.
    void reset();

    /// Whether anybody calls `mix`; without a device no samples are queued.
    void setAudible(bool audible);
    /// Fills the buffer with the next samples. The one function that another thread may call.
    void mix(std::span<std::int16_t> buffer);

private:
    friend class SoundChannel;
    void forget(const SoundChannel& channel);

    std::vector<std::shared_ptr<SoundChannel>> m_channels;
    std::deque<std::string> m_played;

    std::mutex m_voicesMutex;
    bool m_audible = false;
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::vector<float> m_sum;
    /// The limiter's gain, which keeps the sum under the ceiling.
    float m_limit = 1;
};

} // namespace runtime
