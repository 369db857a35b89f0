/*
 * Reads and writes sounds as a fixed 44-byte header followed by raw samples, and accepts only
 * files whose header is exactly the one it would write itself.
 */
#include "runtime/sound/WaveFile.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace runtime {

namespace {

// Header fields and samples are copied between memory and file as they are, and WAV stores them
// little-endian.
static_assert(std::endian::native == std::endian::little);

struct Header {
    // For 100 samples fileSize is 36 + 200 = 236 and dataSize 200. It relies on fileSize being
    // declared before dataSize.
    explicit Header(std::size_t sampleCount)
        : fileSize(static_cast<std::uint32_t>(36 + 2 * sampleCount)), dataSize(fileSize - 36)
    {
    }

    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t fileSize;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = Sound::SAMPLE_RATE;
    std::uint32_t bytesPerSecond = 2 * Sound::SAMPLE_RATE;
    std::uint16_t bytesPerSample = 2;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize;
};
constexpr std::streamoff HEADER_SIZE = 44;
static_assert(sizeof(Header) == HEADER_SIZE);

} // namespace

Sound::Samples readWaveFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    // A file that cannot be opened reports -1 and so fails here too.
    if (size < HEADER_SIZE)
        throw std::runtime_error("No sound at " + path);

    Sound::Samples samples(static_cast<std::size_t>(size - HEADER_SIZE) / 2);
    const Header expected(samples.size());
    Header found(0);
    file.seekg(0).read(reinterpret_cast<char*>(&found), HEADER_SIZE);
    file.read(reinterpret_cast<char*>(samples.data()), expected.dataSize);
    // Comparing every header byte also refuses valid WAV files with another rate, more channels or
    // extra chunks.
    if (!file || std::memcmp(&found, &expected, HEADER_SIZE) != 0)
        throw std::runtime_error("Damaged sound at " + path);
    return samples;
}

void writeWaveFile(const std::string& path, const Sound::Samples& samples)
{
    const Header header(samples.size());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), HEADER_SIZE);
    file.write(reinterpret_cast<const char*>(samples.data()), header.dataSize);
    // Buffered data may fail only when it reaches the disk, so the stream is flushed before it is
    // checked.
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path);
}

} // namespace runtime
