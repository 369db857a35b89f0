#pragma once

#include <memory>
#include <string_view>

namespace runtime {
class Surface;
}

namespace game {

/// Turns the bytes of a loaded picture into its pixels.
struct ImageLoader {
    /// Raises an error for bytes that are no picture.
    static std::shared_ptr<runtime::Surface> decode(std::string_view bytes);
};

} // namespace game
