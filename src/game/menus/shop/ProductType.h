#pragma once

#include <string>
#include <string_view>

namespace game {

/// The codes of the kinds of product that the server lists and sells.
struct ProductType {
    /// One stroke size.
    static constexpr std::string_view STROKE_ITEM = "ISTK";
    /// Every stroke size at once.
    static constexpr std::string_view ALL_STROKE = "STK";
    static constexpr std::string_view BRUSH = "BRSH";
    /// Canvas backgrounds.
    static constexpr std::string_view CANVAS = "BG";
    static constexpr std::string_view STENCILS = "STENCIL";
    static constexpr std::string_view STENCIL = "STENCIL";
    static constexpr std::string_view SHAPE_ITEM = "ISHAPE";
    /// Colour sets.
    static constexpr std::string_view COLOR = "CLR";
    static constexpr std::string_view AVATAR = "AVATAR";
    static constexpr std::string_view CLOCK = "CLOCK";

    /// `ProductType::join(BRUSH, ALL_STROKE)` is "BRSH,STK".
    template <class... Codes>
    static std::string join(std::string_view first, Codes... others)
    {
        std::string joined(first);
        ((joined += ',', joined += std::string_view(others)), ...);
        return joined;
    }
};

} // namespace game
