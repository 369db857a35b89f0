#pragma once

#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace runtime {

/// Colours that blend along the line from `from` to `to`, or in rings around `from` out to `to`.
struct Gradient {
    enum class Kind { Linear, Radial };

    struct Stop {
        double position = 0;
        Color color;
    };

    Kind kind = Kind::Linear;
    Point from;
    Point to;
    std::vector<Stop> stops;
};

using Fill = std::variant<Color, Gradient>;

/// How an outline is drawn. Its corners are always round.
struct LineStyle {
    double width = 1;
    Color color;
    bool roundCaps = true;
    /// Lengths of dash and gap in turn; empty for a solid line.
    std::vector<double> dashes;
};

/// A typeface at a size. Emoji that the family lacks come out in colour.
struct Font {
    std::string family;
    /// The height of the em square.
    double size = 16;
    /// From 100 (thin) to 900 (black).
    int weight = 400;
};

/// One line of words, icons or emoji that is part of the art, centred in the height of its box.
struct Lettering {
    enum class Align { Left, Center, Right };

    std::string text;
    Font font;
    Color color;
    /// Text that is too wide for the box shrinks.
    Rect box;
    Align align = Align::Center;
    /// Drawn behind the letters, and not around emoji.
    LineStyle outline{.width = 0};
};

enum class Blend { Normal, Erase };

} // namespace runtime
