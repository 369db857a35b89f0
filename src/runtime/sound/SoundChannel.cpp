#include "runtime/sound/SoundChannel.h"

#include "runtime/sound/Mixer.h"
#include "runtime/sound/Voice.h"

namespace runtime {

SoundChannel::SoundChannel(Mixer& mixer, std::shared_ptr<Voice> voice) : m_mixer(mixer), m_voice(std::move(voice))
{
    m_end.once(m_voice->duration(), this, &SoundChannel::complete);
}

const Sound& SoundChannel::sound() const
{
    return m_voice->sound();
}

double SoundChannel::volume() const
{
    return m_voice->volume();
}

void SoundChannel::setVolume(double volume)
{
    m_voice->setVolume(volume);
}

void SoundChannel::stop()
{
    m_end.stop();
    m_voice->fadeOut();
    m_mixer.forget(*this);
}

void SoundChannel::complete()
{
    // The voice is left to run out by itself, since the device is a little behind the clock.
    m_mixer.forget(*this);
    dispatch(Event::COMPLETE);
}

} // namespace runtime
