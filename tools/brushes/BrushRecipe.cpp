/*
 * Reads a brush recipe from lines of words and grows square alpha textures from it. The reader
 * gathers all settings and texture lines into one recipe; the grower then takes one texture at a
 * time. It works in doubles from 0 to 1, laying down a solid shape or tufts, multiplying the grain
 * in and applying the opacity last. All chance comes from one generator seeded by the texture, so
 * the number and order of rolls decide the picture.
 */
#include "brushes/BrushRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

// Eases from 0 to 1 with a flat start and end. The two bounds must differ, as their distance is
// the divisor. From 0.45 to 0.5, a value of 0.4625 gives t = 0.25 and a result of about 0.156.
double smoothstep(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// The same numbers from the same seed on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    // Takes the upper 24 of 32 bits, which gives 0 up to but not including 1, exactly. The
    // standard fixes the engine's output but not that of its distributions, so one of those could
    // differ between libraries.
    double roll() { return static_cast<double>(m_engine() >> 8) / (1 << 24); }

private:
    std::mt19937 m_engine;
};

/// 1 inside the shape, fading to 0 over the edge; positions and sizes are shares of the side.
double coverage(BrushRecipe::Shape shape, double x, double y, double radius, double edge)
{
    const double dx = std::abs(x - 0.5);
    const double dy = std::abs(y - 0.5);
    // The square is measured from an inner square of 0.6 of the radius, which rounds its corners.
    // With radius 0.5 the inner half side is 0.3: the middle of a side lies at 0.2 + 0.3 = 0.5,
    // just on the rim, but the corner at about 0.58, outside it.
    const double distance =
        shape == BrushRecipe::Shape::Disc
            ? std::hypot(dx, dy)
            : std::hypot(std::max(dx - radius * 0.6, 0.0), std::max(dy - radius * 0.6, 0.0)) + radius * 0.6;
    return 1 - smoothstep(radius - edge, radius, distance);
}

} // namespace

BrushRecipe readBrushRecipe(std::istream& input, const std::string& file)
{
    BrushRecipe recipe;
    // The pointers lead into `recipe`, so a number is read straight into its field, and another
    // real setting needs only an entry here.
    const std::map<std::string, double*> reals{{"radius", &recipe.radius},   {"edge", &recipe.edge},
                                               {"opacity", &recipe.opacity}, {"grain", &recipe.grain},
                                               {"clump", &recipe.clump},     {"bristle", &recipe.bristle}};
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        // Drops a comment; without a `#`, `find` gives `npos` and the whole line stays. Lines left
        // empty are skipped but still counted, so faults name the right line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        if (!(words >> key))
            continue;
        // Builds the exception and leaves the throwing to the caller, with a text such as
        // `pen.brush:3: unknown word foo`.
        const auto fault = [&](const std::string& what) {
            return std::runtime_error(fmt::format("{}:{}: {}", file, number, what));
        };
        if (const auto real = reals.find(key); real != reals.end()) {
            if (!(words >> *real->second))
                throw fault("a number must follow " + key);
        } else if (key == "shape") {
            std::string shape;
            words >> shape;
            if (shape != "disc" && shape != "square")
                throw fault("the shape is disc or square");
            recipe.shape = shape == "disc" ? BrushRecipe::Shape::Disc : BrushRecipe::Shape::Square;
        } else if (key == "bristles") {
            if (!(words >> recipe.bristles) || recipe.bristles < 0)
                throw fault("bristles takes a count");
        } else if (key == "texture") {
            BrushRecipe::Texture texture;
            if (!(words >> texture.width >> texture.seed) || texture.width < 1 || texture.width > 512)
                throw fault("texture takes a width of 1 to 512 and a seed");
            // Texture lines add up, whereas a repeated setting replaces the earlier one.
            recipe.textures.push_back(texture);
        } else {
            throw fault("unknown word " + key);
        }
    }
    if (recipe.textures.empty())
        throw std::runtime_error(file + ": no texture");
    return recipe;
}

std::vector<std::uint8_t> growTexture(const BrushRecipe& recipe, const BrushRecipe::Texture& texture)
{
    const int side = texture.width;
    Dice dice(texture.seed);
    const auto texels = static_cast<std::size_t>(side);
    std::vector<double> alpha(texels * texels, 0.0);
    const auto at = [texels](int x, int y) {
        return static_cast<std::size_t>(y) * texels + static_cast<std::size_t>(x);
    };
    // An edge narrower than a texel would alias on the smallest textures.
    const double edge = std::max(recipe.edge, 1.0 / side);

    if (recipe.bristles == 0) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                alpha[at(x, y)] = coverage(recipe.shape, (x + 0.5) / side, (y + 0.5) / side, recipe.radius, edge);
    } else {
        for (int tuft = 0; tuft < recipe.bristles; ++tuft) {
            // Spread over the disc evenly by area, each tuft with its own strength.
            const double angle = dice.roll() * 2 * M_PI;
            // The root evens out the spread: a quarter of the rolls lie below 0.25 and land within
            // half the reach, which is a quarter of the area. Taking off the tuft's radius keeps
            // whole tufts inside the shape: 0.5 and 0.1 put centres at most 0.4 out.
            const double reach = std::sqrt(dice.roll()) * (recipe.radius - recipe.bristle);
            const double strength = 0.55 + 0.45 * dice.roll();
            const double cx = 0.5 + std::cos(angle) * reach;
            const double cy = 0.5 + std::sin(angle) * reach;
            const double tuftEdge = std::min(edge, recipe.bristle);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const double distance = std::hypot((x + 0.5) / side - cx, (y + 0.5) / side - cy);
                    const double value =
                        strength * (1 - smoothstep(recipe.bristle - tuftEdge, recipe.bristle, distance));
                    // Overlapping tufts keep the stronger value; a sum could pass 1 and show seams
                    // where they meet.
                    alpha[at(x, y)] = std::max(alpha[at(x, y)], value);
                }
        }
    }

    if (recipe.grain > 0) {
        // Rounds up, so 64 texels with clumps of 3 make 22 cells a side, each slightly narrower
        // than 3.
        const int cells = std::max(1, static_cast<int>(std::ceil(side / recipe.clump)));
        std::vector<double> grains(static_cast<std::size_t>(cells * cells));
        // An empty grain uses one roll and a kept one two, so changing the share of empty grains
        // shifts the rolls of all that follow.
        for (double& grain : grains)
            grain = dice.roll() < recipe.grain ? 0.0 : 0.35 + 0.65 * dice.roll();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Whole-number division maps a texel to its cell: with 64 texels and 22 cells, x =
                // 63 gives 1386 / 64 = 21, the last column.
                const int cell = (y * cells / side) * cells + x * cells / side;
                alpha[at(x, y)] *= grains[static_cast<std::size_t>(cell)];
            }
    }

    std::vector<std::uint8_t> result(alpha.size());
    std::ranges::transform(alpha, result.begin(), [&recipe](double value) {
        // Clamping before scaling keeps the rounded value within a byte, whatever the opacity.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value * recipe.opacity, 0.0, 1.0) * 255));
    });
    return result;
}

} // namespace tools
