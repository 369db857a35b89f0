#pragma once

#include "protocol/Message.h"

#include <cstdint>

namespace server::testing {

/// A JPEG's markers as an encoder lays them out, around a frame header of the given size and a scan of
/// `scanBytes` bytes.
inline protocol::Bytes jpeg(int width, int height, std::size_t scanBytes = 2, std::uint8_t frame = 0xC0)
{
    protocol::Bytes bytes{0xFF, 0xD8, 0xFF, frame, 0x00, 0x11, 0x08};
    bytes.insert(bytes.end(),
                 {std::uint8_t(height >> 8), std::uint8_t(height), std::uint8_t(width >> 8), std::uint8_t(width)});
    bytes.resize(bytes.size() + 10, 0x11);
    bytes.insert(bytes.end(), {0xFF, 0xDA, 0x00, 0x02});
    bytes.resize(bytes.size() + scanBytes, 0x42);
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

} // namespace server::testing
