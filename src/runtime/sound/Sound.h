#pragma once

#include "runtime/core/Scheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class SoundChannel;

/// A piece of audio that can be played any number of times at once.
class Sound : public Object {
public:
    /// Mono, at `SAMPLE_RATE`.
    using Samples = std::vector<std::int16_t>;
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr int FOREVER = 2'147'483'647;

    /// The sound that ships with the game under this name; raises an error when there is none.
    static std::shared_ptr<Sound> embedded(const std::string& name);

    /// Make it with `std::make_shared`: its channels keep it alive.
    explicit Sound(std::string name, Samples samples = {});

    const std::string& name() const { return m_name; }
    const Samples& samples() const { return m_samples; }
    Milliseconds duration() const;

    /// Plays it from its start, `times` times in a row. It goes on playing when the channel is dropped.
    std::shared_ptr<SoundChannel> play(double volume = 1, int times = 1);

private:
    std::string m_name;
    Samples m_samples;
};

} // namespace runtime
