#pragma once

#include <memory>
#include <optional>
#include <string>

namespace runtime {
class Surface;
}

namespace tools {

/// Paints a picture from its text source: an SVG drawing, or an .art bundle document with one symbol.
class Picture {
public:
    /// Throws for a source that cannot be read or drawn. A side, when given, is the size of the square made.
    static std::shared_ptr<runtime::Surface> paint(const std::string& source, std::optional<int> side = {});
    /// PNG or JPEG, by the file's extension.
    static void save(const runtime::Surface& picture, const std::string& path);
};

} // namespace tools
