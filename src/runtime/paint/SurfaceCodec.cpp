/*
 * Reads pictures from PNG or JPEG bytes and writes them back. `decode` checks the length, the
 * signature and the stated dimensions in that order before it decodes pixels, and `decodeLater`
 * runs it from the scheduler, turning its exceptions into a callback.
 */
#include "runtime/paint/Surface.h"

#include "runtime/core/Scheduler.h"
#include "runtime/paint/Native.h"

#include <QBuffer>
#include <QImageReader>

namespace runtime {

namespace {

/// Bytes come from other players, so they never get to choose among all of Qt's decoders.
const char* formatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8"))
        return "jpeg";
    throw std::runtime_error("The picture is neither PNG nor JPEG");
}

std::string encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        throw std::runtime_error("The picture could not be encoded");
    return buffer.data().toStdString();
}

} // namespace

std::shared_ptr<Surface> Surface::decode(std::string_view bytes, const Limits& limits)
{
    if (bytes.size() > limits.bytes)
        throw std::runtime_error("The picture is too large");
    // Wraps the caller's bytes without copying them; they need to last only for this call.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(bytes));
    // Otherwise Qt could try other decoders when the content does not fit the named format.
    reader.setAutoDetectImageFormat(false);
    // Asked before `read`, so that a picture with huge sides is refused before memory is taken for
    // its pixels.
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > std::min(limits.side, MAX_SIDE))
        throw std::runtime_error("The picture is too large");
    // An unreadable header gives a size of -1 by -1, which passes the limit above and is reported
    // as broken here.
    QImage image = size.isEmpty() ? QImage() : reader.read();
    if (image.isNull())
        throw std::runtime_error("The picture is broken");
    return std::make_shared<Surface>(std::move(image));
}

void Surface::decodeLater(std::string bytes, const Limits& limits,
                          std::function<void(std::shared_ptr<Surface>)> onDecoded,
                          std::function<void(const std::string&)> onFailed)
{
    // The closure owns the bytes and a copy of the limits, since the caller's may be gone when it
    // runs.
    Scheduler::instance().after(0, [bytes = std::move(bytes), limits, onDecoded, onFailed] {
        std::shared_ptr<Surface> picture;
        try {
            picture = decode(bytes, limits);
        } catch (const std::runtime_error& error) {
            if (onFailed)
                onFailed(error.what());
        }
        // Outside the `try`, so that an exception thrown by the callback is not reported as a
        // failed decoding.
        if (picture && onDecoded)
            onDecoded(std::move(picture));
    });
}

std::string Surface::encodeJpeg(int quality) const
{
    // A format without alpha, filled with white, because JPEG has no transparency: clear parts
    // come out white.
    QImage flat(width(), height(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // Shrinks a denser picture to one pixel per unit. The temporary painter ends with this
    // statement, before the image is encoded.
    QPainter(&flat).drawImage(0, 0, m_image->scaled(flat.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return encode(flat, "jpeg", std::clamp(quality, 0, 100));
}

std::string Surface::encodePng() const
{
    // -1 leaves the compression to Qt's default.
    return encode(*m_image, "png", -1);
}

} // namespace runtime
