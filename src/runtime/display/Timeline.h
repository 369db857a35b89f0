#pragma once

#include "runtime/display/Easing.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace runtime {

/// What a clip does frame by frame; one is shared by all clips of a symbol. Frames count from 1.
struct Timeline {
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

    struct Key {
        int frame = 1;
        double value = 0;
        /// How the value gets here from the key before.
        Easing easing = Easing::Linear;
    };

    /// When one authored child is there and how it moves.
    struct Track {
        /// First and last frame of each stay; with none, the child is always there.
        std::vector<std::pair<int, int>> stays;
        /// Keys in rising frame order. A property without keys is left to the code.
        std::map<Property, std::vector<Key>> keys;
    };

    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;
    /// One for each authored child, back to front.
    std::vector<Track> tracks;
};

} // namespace runtime
