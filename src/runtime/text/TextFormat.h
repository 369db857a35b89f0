#pragma once

#include "runtime/paint/Style.h"

namespace runtime {

/// How the characters of a text field look.
struct TextFormat {
    Font font{"Quicksand", 16, 700};
    Rgb color = 0;
    Lettering::Align align = Lettering::Align::Left;
};

enum class TextFlow {
    /// One line, centred in the box's height. Too long, it shrinks and then ends in an ellipsis; while it can be
    /// edited it slides instead.
    SingleLine,
    /// Wrapped lines from the top of the box, which scroll.
    Wrapped,
};

/// The room that a text is laid out in.
struct TextBox {
    double width = 100;
    double height = 24;
    TextFlow flow = TextFlow::SingleLine;
};

} // namespace runtime
