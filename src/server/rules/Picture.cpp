#include "server/rules/Picture.h"

namespace server {

std::optional<PictureSize> jpegSize(const protocol::Bytes& bytes)
{
    // Start of image first, end of image last.
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[bytes.size() - 2] != 0xFF ||
        bytes.back() != 0xD9)
        return std::nullopt;
    // Segments follow, each a marker and a length that counts itself, up to the start of the scan.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const int marker = bytes[at + 1];
        const std::size_t length = (std::size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size())
            return std::nullopt;
        // Every start of frame; the huffman-table, extension and arithmetic-table markers share the range.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // Precision, height and width come first.
            if (length < 8)
                return std::nullopt;
            return PictureSize{.width = (bytes[at + 7] << 8) | bytes[at + 8],
                               .height = (bytes[at + 5] << 8) | bytes[at + 6]};
        }
        if (marker == 0xDA)
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

bool isJpegOf(const protocol::Bytes& bytes, const Rules::Picture& rule)
{
    if (bytes.size() > static_cast<std::size_t>(rule.bytes))
        return false;
    return jpegSize(bytes) == PictureSize{.width = rule.width, .height = rule.height};
}

} // namespace server
