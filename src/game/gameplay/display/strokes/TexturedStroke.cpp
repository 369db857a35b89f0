/*
 * Loads a kind's textures at fixed widths and stamps the best fitting one on the canvas. Drawing
 * asks the virtual getTextures() for the set, picks a texture by width and scales it to the brush
 * size.
 */
#include "game/gameplay/display/strokes/TexturedStroke.h"

#include "game/gameplay/display/canvas/ICanvas.h"
#include "runtime/core/Installation.h"
#include "runtime/paint/Surface.h"
#include "runtime/services/Files.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace game {

void TexturedStroke::drawCanvas(ICanvas& canvas, const runtime::Drawable*, const runtime::ColorTransform& colors,
                                double size, runtime::Blend blend)
{
    const runtime::Surface& texture = nearest(getTextures(), size);
    // Scaling comes before the shift, so the shift is in canvas units: a 16 by 16 texture at size
    // 20 grows by 1.25 and starts 10 left of and above the begin point.
    const runtime::Matrix matrix = runtime::Matrix()
                                       .scaled(size / texture.width(), size / texture.height())
                                       .translated(beginPoint().x - size / 2, beginPoint().y - size / 2);
    canvas.draw(texture, matrix, &colors, blend);
}

const TexturedStroke::Textures& TexturedStroke::getTextures() const
{
    // typeid of the object gives its dynamic class, so the message names the subclass that lacks
    // the override.
    throw std::logic_error(boost::core::demangle(typeid(*this).name()) + " must override method getTextures()");
}

TexturedStroke::Textures TexturedStroke::loadTextures(const std::string& kind)
{
    Textures textures;
    for (const int width : TEXTURE_WIDTHS) {
        // For "pen" and width 64 the path ends in brushes/pen_64.png.
        const auto path = runtime::installedPath(fmt::format("brushes/{}_{}.png", kind, width));
        const auto bytes = runtime::readFile(path);
        if (!bytes)
            throw std::runtime_error("Cannot read the brush texture " + path);
        textures.push_back(runtime::Surface::decode(*bytes, {}));
    }
    return textures;
}

const runtime::Surface& TexturedStroke::nearest(const Textures& textures, double size)
{
    // The set must not be empty, as front() is read unchecked.
    const runtime::Surface* choice = textures.front().get();
    for (const auto& texture : textures)
        if (std::abs(texture->width() - size) < std::abs(choice->width() - size))
            choice = texture.get();
    return *choice;
}

} // namespace game
