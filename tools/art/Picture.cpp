/*
 * Turns a picture's text source into pixels and writes pixels to an image file. The source's
 * extension picks the painter: Qt's SVG renderer, or the game's own bundle parser and clip
 * drawing. Both return a `Surface`, which saving then encodes by the output's extension. Any
 * problem is thrown as an error that starts with the path.
 */
#include "art/Picture.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/bundle/Library.h"
#include "runtime/display/Clip.h"
#include "runtime/paint/Surface.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tools {
namespace {

using runtime::Surface;

// An empty file gives an empty string: copying no characters marks `text` as failed, not `file`,
// and only `file` is tested.
std::string read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    return text.str();
}

// With a side the canvas is that square; without one it is the drawing's default size.
std::shared_ptr<Surface> paintSvg(const std::string& source, std::optional<int> side)
{
    QSvgRenderer drawing(QString::fromStdString(source));
    if (!drawing.isValid())
        throw std::runtime_error(source + ": not an SVG drawing that can be painted");
    const QSize size = side ? QSize(*side, *side) : drawing.defaultSize();
    if (size.isEmpty())
        throw std::runtime_error(source + ": the drawing has no size");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    // The painter must let go of the image before the image is moved into the surface.
    painter.end();
    return std::make_shared<Surface>(std::move(image));
}

std::shared_ptr<Surface> paintArt(const std::string& source, std::optional<int> side)
{
    const auto bundle = runtime::Bundle::parse(read(source), source);
    const auto names = bundle.symbolNames();
    if (names.size() != 1)
        throw std::runtime_error(source + ": a picture's document holds exactly one symbol");
    const auto clip = bundle.instantiate(names.front());
    const auto authored = bundle.library().find(names.front())->size;
    const runtime::Rect bounds = clip->bounds();
    // Without an authored size the picture is what the symbol covers, from its origin.
    const runtime::Point size = authored ? *authored : runtime::Point{bounds.right(), bounds.bottom()};
    // Written as a negated test so that a size that is not a number is refused as well.
    if (!(size.x >= 1 && size.y >= 1))
        throw std::runtime_error(source + ": the picture is empty");
    // The longer edge becomes the given side: 200 by 100 with a side of 50 scales by 0.25 and
    // makes 50 by 25.
    const double scale = side ? *side / std::max(size.x, size.y) : 1;
    // Rounded up so that a part of a pixel at the edge keeps its room: 10.2 becomes 11.
    auto picture = std::make_shared<Surface>(static_cast<int>(std::ceil(size.x * scale)),
                                             static_cast<int>(std::ceil(size.y * scale)));
    picture->draw(*clip, runtime::Matrix().scaled(scale, scale));
    return picture;
}

} // namespace

std::shared_ptr<Surface> Picture::paint(const std::string& source, std::optional<int> side)
{
    // The comparison is exact, so `.SVG` in capitals is refused.
    const auto extension = std::filesystem::path(source).extension();
    if (extension == ".svg")
        return paintSvg(source, side);
    if (extension == ".art")
        return paintArt(source, side);
    throw std::runtime_error(source + ": a picture is drawn in .svg or .art");
}

void Picture::save(const Surface& picture, const std::string& path)
{
    const auto extension = std::filesystem::path(path).extension();
    std::string bytes;
    // Encoding comes before the disk is touched, so an extension that is refused leaves no
    // directory or file behind.
    if (extension == ".png")
        bytes = picture.encodePng();
    else if (extension == ".jpg" || extension == ".jpeg")
        bytes = picture.encodeJpeg(90);
    else
        throw std::runtime_error(path + ": a picture is saved as .png or .jpg");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file)
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace tools
