#pragma once

#include "runtime/geometry/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime {
class Bundle;
class Clip;
class Surface;
} // namespace runtime

namespace tools {

/// Pictures of symbols in each of their frames and states, to look at beside the design.
class Gallery {
public:
    struct Options {
        /// Pixels for each unit of the symbols.
        int scale = 2;
        runtime::Rgb background = 0xE4E0EC;
        /// Only this state, when not empty.
        std::string state;
    };

    Gallery(const runtime::Bundle& bundle, const Options& options);

    /// One strip of the symbol's states, each with its name below it.
    std::shared_ptr<runtime::Surface> strip(const std::string& symbol) const;
    /// The strips of all these symbols, one under the other, each under its name, at one pixel per unit.
    std::shared_ptr<runtime::Surface> contactSheet(const std::vector<std::string>& symbols) const;

    /// The frame labels, or frame numbers, that a symbol's strip shows.
    static std::vector<std::string> states(runtime::Clip& clip);
    /// Shows one of the states that `states` gave.
    static void show(runtime::Clip& clip, const std::string& state);

private:
    std::shared_ptr<runtime::Surface> strip(const std::string& symbol, int scale, bool named) const;

    const runtime::Bundle& m_bundle;
    Options m_options;
};

} // namespace tools
