#pragma once

#include <string>
#include <vector>

namespace bench {

/// One measured figure, printed as `name value`.
struct Figure {
    std::string name;
    double value = 0;
};

/// Frames of a match at 2048 by 1536, each against copying the window's pixels once in the same run. With a file
/// name, the last frame is saved there as a PNG picture.
std::vector<Figure> clientFigures(const std::string& shot = {});

} // namespace bench
