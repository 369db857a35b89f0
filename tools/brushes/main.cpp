/*
 * Bakes every texture of one recipe file into a PNG of its own. The recipe is read in full before
 * the folder is made, so a faulty one leaves nothing behind; failures travel as exceptions to
 * `main`, which prints them and ends with 1.
 */
#include "brushes/BrushRecipe.h"

#include <QImage>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void bakeBrush(const std::filesystem::path& source, const std::filesystem::path& folder)
{
    std::ifstream input(source);
    if (!input)
        throw std::runtime_error("Cannot read " + source.string());
    const tools::BrushRecipe recipe = tools::readBrushRecipe(input, source.string());
    std::filesystem::create_directories(folder);
    for (const auto& texture : recipe.textures) {
        const auto alpha = tools::growTexture(recipe, texture);
        QImage image(texture.width, texture.width, QImage::Format_ARGB32);
        for (int y = 0; y < texture.width; ++y)
            for (int x = 0; x < texture.width; ++x) {
                const int texel = y * texture.width + x;
                // Only alpha carries the shape. The format is not premultiplied, so even fully
                // clear texels stay white.
                image.setPixel(x, y, qRgba(255, 255, 255, alpha[static_cast<std::size_t>(texel)]));
            }
        // `pen.brush` with a width of 64 becomes `pen_64.png`. Two textures of the same width
        // share that name, and the later one replaces the earlier.
        const auto file = folder / (source.stem().string() + "_" + std::to_string(texture.width) + ".png");
        if (!image.save(QString::fromStdString(file.string())))
            throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace

int main(int count, char** arguments)
{
    try {
        if (count != 3)
            throw std::runtime_error("Usage: plumaroo-bake-drawing SOURCE.brush FOLDER");
        bakeBrush(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
