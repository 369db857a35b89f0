#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

/// Reads choices out of the fuzzer's bytes; past the end every choice is 0, so every input means something.
class FuzzInput {
public:
    explicit FuzzInput(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool empty() const { return m_next >= m_bytes.size(); }

    std::uint8_t byte() { return empty() ? 0 : m_bytes[m_next++]; }

    /// A number below `count`, which must not be 0.
    std::size_t below(std::size_t count)
    {
        std::uint32_t value = byte();
        if (count > 256)
            value = value << 8 | byte();
        return value % count;
    }

    std::int32_t int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return static_cast<std::int32_t>(value);
    }

    /// Up to `most` bytes as text, not always valid UTF-8.
    std::string text(std::size_t most)
    {
        const auto length = below(most + 1);
        std::string result;
        for (std::size_t i = 0; i < length && !empty(); ++i)
            result.push_back(static_cast<char>(byte()));
        return result;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_next = 0;
};

} // namespace fuzz
