#pragma once

#include <string>
#include <vector>

namespace bench {

/// One measured figure; main.cpp prints it with its limit, where it has one.
struct Figure {
    std::string name;
    double value = 0;
    /// What the reader must know to take the figure at its worth.
    std::string note;
};

/// Frames of the match screen, from the game's own art, at 2048 by 1536, each against copying the window's pixels once
/// in the same run. With a file name, the last frame is saved there as a PNG picture.
std::vector<Figure> clientFigures(const std::string& shot = {});

} // namespace bench
