#pragma once

// Private to the bundle reader.

#include "runtime/bundle/Reader.h"

#include <optional>

namespace runtime {

/// The pieces that screens are made of (panel, dialog, button, toggle, label, input, row, scroll, price, progress,
/// avatar and their parts), drawn from a few parameters in the style that the theme sets.
class Kit {
public:
    /// Nothing when the element is no piece of the kit. Throws `std::invalid_argument` for what the theme lacks.
    static std::optional<Reader::Make> build(Element& element);
};

} // namespace runtime
