/*
 * Pulls samples from a mixer and pushes them to the default audio output on a dedicated thread.
 * Constructing the device starts that thread if an output exists; the thread opens a sink, and a
 * timer in its event loop keeps topping up the sink's free space. Destruction ends the loop and
 * waits for the thread, so the mixer must outlive the device.
 */
#include "runtime/sound/SoundDevice.h"

#include "runtime/sound/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace runtime {

namespace {

constexpr int BUFFERED_MICROSECONDS = 60'000;
constexpr int FEED_MILLISECONDS = 10;

QAudioFormat mixerFormat()
{
    QAudioFormat format;
    format.setSampleRate(Sound::SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

/// Feeds the device from a thread of its own, so that a slow frame does not tear the music.
class SoundDevice::Output : public QThread {
public:
    Output(Mixer& mixer, const QAudioDevice& device) : m_mixer(mixer), m_device(device)
    {
        // Set before the thread starts, because run() clears it when the sink fails to open, and
        // that must have the last word.
        m_mixer.setAudible(true);
        start();
    }

    ~Output() override
    {
        quit();
        wait();
    }

private:
    void run() override
    {
        QAudioSink sink(m_device, mixerFormat());
        sink.setBufferSize(sink.format().bytesForDuration(BUFFERED_MICROSECONDS));
        if (QIODevice* stream = sink.start()) {
            QTimer timer;
            connect(&timer, &QTimer::timeout, [&] { feed(sink, *stream); });
            timer.start(FEED_MILLISECONDS);
            exec();
        }
        m_mixer.setAudible(false);
    }

    void feed(const QAudioSink& sink, QIODevice& stream)
    {
        // A sink that has lost its device has also deleted its stream.
        if (sink.state() == QAudio::StoppedState)
            return quit();
        // Mixes only what the sink can take now, at two bytes a sample: 4,801 free bytes give
        // 2,400 samples.
        m_buffer.resize(static_cast<std::size_t>(std::max<qsizetype>(sink.bytesFree(), 0)) / 2);
        if (m_buffer.empty())
            return;
        m_mixer.mix(m_buffer);
        stream.write(reinterpret_cast<const char*>(m_buffer.data()), 2 * std::ssize(m_buffer));
    }

    Mixer& m_mixer;
    QAudioDevice m_device;
    Sound::Samples m_buffer;
};

SoundDevice::SoundDevice(Mixer& mixer)
{
    if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull())
        m_output = std::make_unique<Output>(mixer, device);
}

SoundDevice::~SoundDevice() = default;

} // namespace runtime
