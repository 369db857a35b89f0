#pragma once

#include "game/resources/content/FileLoader.h"

namespace game {

/// Loads a picture and hands on its pixels.
class ImageLoader : public FileLoader {
public:
    /// The extensions of pictures that it can read.
    static constexpr auto EXTENSIONS = "jpg,jpeg,png,gif,bmp";

    explicit ImageLoader(std::string url);
};

} // namespace game
