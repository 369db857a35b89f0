#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace tools {

/// How one kind of brush tip is grown from a seed: a shape, then grain and bristles cut into it.
struct BrushRecipe {
    enum class Shape { Disc, Square };

    struct Texture {
        int width = 0;
        std::uint32_t seed = 0;
    };

    Shape shape = Shape::Disc;
    /// Shares of the side.
    double radius = 0.5;
    double edge = 0.05;
    double opacity = 1;
    /// The share of grains left empty, and the grain's side in texels.
    double grain = 0;
    double clump = 1;
    /// Round tufts in place of one solid shape, and each tuft's radius as a share of the side.
    int bristles = 0;
    double bristle = 0.1;
    std::vector<Texture> textures;
};

/// Throws `std::runtime_error` naming the file and line of a fault.
BrushRecipe readBrushRecipe(std::istream& input, const std::string& file);

/// Alpha values, row by row, of one texture of the recipe.
std::vector<std::uint8_t> growTexture(const BrushRecipe& recipe, const BrushRecipe::Texture& texture);

} // namespace tools
