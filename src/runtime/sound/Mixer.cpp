#include "runtime/sound/Mixer.h"

#include "runtime/sound/Voice.h"

#include <algorithm>

namespace runtime {

namespace {

constexpr std::size_t REMEMBERED_NAMES = 1000;

} // namespace

Mixer& Mixer::instance()
{
    static Mixer mixer;
    return mixer;
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, double volume, int times)
{
    m_played.push_back(sound->name());
    if (m_played.size() > REMEMBERED_NAMES)
        m_played.pop_front();

    const auto voice = std::make_shared<Voice>(std::move(sound), volume, times);
    m_channels.push_back(std::make_shared<SoundChannel>(*this, voice));

    const std::lock_guard lock(m_voicesMutex);
    if (m_audible)
        m_voices.push_back(voice);
    return m_channels.back();
}

void Mixer::reset()
{
    for (const auto& channel : std::exchange(m_channels, {}))
        channel->stop();
    m_played.clear();
}

void Mixer::setAudible(bool audible)
{
    const std::lock_guard lock(m_voicesMutex);
    m_audible = audible;
    if (!audible)
        m_voices.clear();
}

void Mixer::mix(std::span<std::int16_t> buffer)
{
    const std::lock_guard lock(m_voicesMutex);
    m_sum.assign(buffer.size(), 0);
    std::erase_if(m_voices, [this](const auto& voice) { return !voice->addTo(m_sum); });
    std::transform(m_sum.begin(), m_sum.end(), buffer.begin(),
                   [](float value) { return static_cast<std::int16_t>(std::clamp(value, -32768.F, 32767.F)); });
}

void Mixer::forget(const SoundChannel& channel)
{
    std::erase_if(m_channels, [&channel](const auto& playing) { return playing.get() == &channel; });
}

} // namespace runtime
