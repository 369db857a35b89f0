#include "brushes/BrushRecipe.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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
            for (int x = 0; x < texture.width; ++x)
                image.setPixel(x, y, qRgba(255, 255, 255, alpha[static_cast<std::size_t>(y * texture.width + x)]));
        const auto file = folder / (source.stem().string() + "_" + std::to_string(texture.width) + ".png");
        if (!image.save(QString::fromStdString(file.string())))
            throw std::runtime_error("Cannot write " + file.string());
    }
}

/// Vector art is drawn from its own origin at its own size, which is why nothing of it may lie at negative places.
void bakePicture(const std::filesystem::path& source, const std::filesystem::path& target)
{
    QSvgRenderer renderer(QString::fromStdString(source.string()));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        throw std::runtime_error("Cannot read the drawing " + source.string());
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    std::filesystem::create_directories(target.parent_path());
    if (!image.save(QString::fromStdString(target.string())))
        throw std::runtime_error("Cannot write " + target.string());
}

} // namespace

int main(int count, char** arguments)
{
    try {
        if (count != 3)
            throw std::runtime_error("Usage: plumaroo-bake-drawing SOURCE.brush FOLDER | SOURCE.svg PICTURE.png");
        const std::filesystem::path source = arguments[1];
        if (source.extension() == ".brush") {
            bakeBrush(source, arguments[2]);
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            const QGuiApplication application(count, arguments);
            bakePicture(source, arguments[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
