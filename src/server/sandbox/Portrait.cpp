/*
 * Draws a simple head-and-shoulders picture in two colours and encodes it as a PNG without any
 * image library. portraitPng fills rows of RGB pixels by asking isFigure about each one, wraps
 * them in an uncompressed zlib stream and writes the three chunks in the order that PNG demands.
 */
#include "server/sandbox/Portrait.h"

#include <array>
#include <vector>

namespace server::sandbox {
namespace {

// A stored block gives its length in 16 bits, so longer data must be split.
constexpr std::size_t STORED_BLOCK_BYTES = 65'535;

std::uint32_t crc32(const std::string& bytes, std::size_t from)
{
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t entry = 0; entry < table.size(); ++entry) {
            std::uint32_t crc = entry;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
            table[entry] = crc;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t at = from; at < bytes.size(); ++at)
        crc = TABLE[(crc ^ static_cast<unsigned char>(bytes[at])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because a chunk's checksum covers its type and data only.
    const auto start = out.size();
    out += type;
    out += data;
    putBigEndian(out, crc32(out, start));
}

/// A zlib stream of stored blocks: pictures this small need no compression.
std::string zlibStored(const std::string& raw)
{
    std::string out = "\x78\x01";
    // The test for 0 makes empty input still produce one block, which carries the final flag that
    // a decoder waits for.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += STORED_BLOCK_BYTES) {
        const auto length = std::min(STORED_BLOCK_BYTES, raw.size() - at);
        out += static_cast<char>(at + length >= raw.size() ? 1 : 0);
        // Length and its complement go low byte first, unlike the big-endian numbers elsewhere in
        // a PNG.
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
    }
    // Adler-32 over the raw bytes, not over the block headers.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : raw) {
        low = (low + static_cast<unsigned char>(byte)) % 65'521;
        high = (high + low) % 65'521;
    }
    putBigEndian(out, high << 16 | low);
    return out;
}

bool isFigure(double x, double y)
{
    // Coordinates run from 0 to 1 with y downwards. The shoulders are an ellipse centred on the
    // bottom edge, so only its upper half shows, from y = 0.7.
    const double headX = x - 0.5;
    const double headY = y - 0.4;
    const double shoulderX = (x - 0.5) / 0.36;
    const double shoulderY = (y - 1.0) / 0.3;
    return headX * headX + headY * headY < 0.18 * 0.18 || shoulderX * shoulderX + shoulderY * shoulderY < 1;
}

} // namespace

std::string portraitPng(std::uint32_t ground, std::uint32_t figure, int size)
{
    std::string raw;
    // Three bytes per pixel and one filter byte per row: size 64 takes 64 * 193 = 12,352 bytes.
    raw.reserve(static_cast<std::size_t>(size) * (size * 3 + 1));
    for (int row = 0; row < size; ++row) {
        // Filter type 0, so the row's bytes are stored as they are.
        raw += '\0';
        for (int column = 0; column < size; ++column) {
            // Adding 0.5 samples the middle of the pixel, which keeps the figure symmetrical.
            const auto colour = isFigure((column + 0.5) / size, (row + 0.5) / size) ? figure : ground;
            raw += static_cast<char>((colour >> 16) & 0xFF);
            raw += static_cast<char>((colour >> 8) & 0xFF);
            raw += static_cast<char>(colour & 0xFF);
        }
    }
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(size));
    putBigEndian(header, static_cast<std::uint32_t>(size));
    // The explicit length keeps the zero bytes, at which a plain literal would end. They follow 8
    // bits per channel and colour type 2, RGB.
    header += std::string("\x08\x02\x00\x00\x00", 5);

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}

} // namespace server::sandbox
