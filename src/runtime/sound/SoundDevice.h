#pragma once

#include <memory>

namespace runtime {

class Mixer;

/// Plays a mixer through the computer's loudspeakers for as long as it exists; does nothing when there are none.
class SoundDevice {
public:
    explicit SoundDevice(Mixer& mixer);
    ~SoundDevice();

private:
    class Output;
    std::unique_ptr<Output> m_output;
};

} // namespace runtime
