#pragma once

#include "protocol/Message.h"
#include "server/rules/Rules.h"

#include <optional>

namespace server {

/// The width and height of a JPEG's frame, in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// The size that the frame header gives, when the bytes are a whole JPEG whose frame header comes before its scan.
std::optional<PictureSize> jpegSize(const protocol::Bytes& bytes);
/// A whole JPEG of exactly the size that the rule asks, within its bytes.
bool isJpegOf(const protocol::Bytes& bytes, const Rules::Picture& rule);

} // namespace server
