#pragma once

#include "protocol/messages/Drawing.h"

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace server {

/// The lines and stencils of a drawing in the order drawn, each line packed to the bytes in which it differs from the
/// line before it, and read back bit for bit.
class PackedDrawing {
public:
    using Element = std::variant<protocol::drawing::RecordedLine, protocol::drawing::RecordedStencil>;

    void add(const protocol::drawing::RecordedLine& line);
    void add(const protocol::drawing::RecordedStencil& stencil);
    void clear();
    int size() const { return m_count; }
    /// Every element as it was added.
    std::vector<Element> elements() const;

private:
    /// Records stay within a block, and blocks of one size are what a finished turn hands on to the next.
    struct Block {
        static constexpr std::size_t BYTES = 4080;
        std::array<std::uint8_t, BYTES> bytes;
        std::size_t used = 0;
    };
    class Reader;

    /// Appends a record, in a new block when the last could not hold the longest.
    void store(const std::uint8_t* record, std::size_t size);

    std::vector<std::unique_ptr<Block>> m_blocks;
    int m_count = 0;
    /// What the next line is told apart from; the reader keeps the same.
    protocol::drawing::RecordedLine m_last;
};

} // namespace server
