/*
 * Starts sounds and adds up their samples for the device. Each play makes a Voice, which yields
 * samples, and a SoundChannel that controls it. The mutex guards the voices and the audible flag,
 * which mix shares with the other functions from its own thread; the channels and the played names
 * are used without it, so they must stay on one thread.
 */
#include "runtime/sound/Mixer.h"

#include "runtime/sound/Voice.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

constexpr std::size_t REMEMBERED_NAMES = 1000;
/// Sounds that meet may add up past full scale. Rather than clip, the mix is turned down at once to stay under
/// -1 dBFS, and comes back up to full over 50 ms.
constexpr float CEILING = 0.891F * 32767;
// This is 1/2205 per sample, so a gain of 0.5 needs about 1103 samples, or 25 ms, to return to 1.
constexpr float RELEASE = 1.F / (0.05F * Sound::SAMPLE_RATE);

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
    // Without a device nothing would drain the voices, so they are not queued.
    if (m_audible)
        m_voices.push_back(voice);
    return m_channels.back();
}

void Mixer::reset()
{
    // The list is emptied first because stop calls forget, which erases from m_channels and would
    // invalidate a loop over it.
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
    std::transform(m_sum.begin(), m_sum.end(), buffer.begin(), [this](float value) {
        m_limit = std::min(1.F, m_limit + RELEASE);
        // Two samples of 30,000 add up to 60,000; the ceiling is about 29,195, so the gain drops
        // to about 0.487 for this very sample.
        if (std::abs(value) * m_limit > CEILING)
            m_limit = CEILING / std::abs(value);
        return static_cast<std::int16_t>(std::lround(value * m_limit));
    });
}

void Mixer::forget(const SoundChannel& channel)
{
    std::erase_if(m_channels, [&channel](const auto& playing) { return playing.get() == &channel; });
}

} // namespace runtime
