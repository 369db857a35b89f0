#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"

namespace runtime {

class Mixer;
class Sound;
class Voice;

/// One playing of a `Sound`. Dispatches `Event::COMPLETE` when it has played to its end, with or without a device.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(Mixer& mixer, std::shared_ptr<Voice> voice);

    const Sound& sound() const;
    bool playing() const { return m_end.running(); }
    /// From 0 to 1; a new value is heard at once.
    double volume() const;
    void setVolume(double volume);
    void stop();

private:
    void complete();

    Mixer& m_mixer;
    std::shared_ptr<Voice> m_voice;
    Timer m_end;
};

} // namespace runtime
