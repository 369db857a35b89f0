/*
 * Works straight on 32-bit premultiplied pixels for three jobs: stamping a texture's alpha in one
 * ink, filling a run, and applying colour effects to an image. stamp() weighs four texels for each
 * pixel in whole numbers and blends the result with mix(). Its sizes are bounded only by
 * canStamp(), which callers must ask first with the same texture, target and colours. apply()
 * looks each channel up in tables made once per call.
 */
#include "runtime/paint/Pixels.h"

#include "runtime/paint/Native.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cwchar>

namespace runtime::pixels {

namespace {

constexpr int MAX_STAMP_SIDE = 512;

/// The two texels that one row or column of a stamp lies between, with weights out of 256.
struct Tap {
    int first;
    int second;
    std::uint32_t firstWeight;
    std::uint32_t secondWeight;
};

/// For the pixel at `position`, when `texels` cover `length` pixels from `start`. Edges fade by what they cover.
Tap tapAt(int position, double start, double length, int texels)
{
    // Pixel 10 under a stamp that starts at 10.25 is covered by 0.75 and gets weight 192 of 256.
    const double covered = std::min(position + 1.0, start + length) - std::max<double>(position, start);
    // Pixel and texel centres lie at halves, hence both 0.5s. With 4 texels over 4 pixels from
    // 10.25, pixel 11 lands at 0.75: weights 64 and 192.
    const double at = std::clamp((position + 0.5 - start) * texels / length - 0.5, 0.0, texels - 1.0);
    const int first = static_cast<int>(at);
    const auto weight = static_cast<std::uint32_t>(std::lround(std::clamp(covered, 0.0, 1.0) * 256));
    const auto secondWeight = static_cast<std::uint32_t>(std::lround((at - first) * weight));
    return {first, std::min(first + 1, texels - 1), weight - secondWeight, secondWeight};
}

/// (`over` * alpha + `under` * (255 - alpha)) / 255 in each channel, rounded, so that faint stamps do not drift.
inline QRgb mix(QRgb under, QRgb over, std::uint32_t alpha)
{
    // Each channel gets a lane of 16 bits, so one multiplication serves all four. With alpha up to
    // 255 a lane holds at most 255 * 255 + 128 = 65153 and cannot carry into the next.
    constexpr std::uint64_t LANES = 0x00FF00FF00FF00FF;
    const auto spread = [](std::uint64_t pixel) { return (pixel | pixel << 24) & LANES; };
    std::uint64_t sum = spread(over) * alpha + spread(under) * (255 - alpha) + 0x0080008000800080;
    // Adding the high byte before the shift divides by 255 with rounding: 255 over 0 at alpha 128
    // gives 32768 + 128, and so 128.
    sum = (sum + (sum >> 8 & LANES)) >> 8 & LANES;
    return static_cast<QRgb>(sum | sum >> 24);
}

using ChannelTable = std::array<std::uint8_t, 256>;

ChannelTable channelTable(double multiplier, double offset)
{
    ChannelTable table{};
    // The 0.5 rounds, since the cast cuts off; results of 0 or less, and NaN, keep the table's 0.
    // Multiplier 0.5 and offset 10 take 101 to 61.
    for (std::size_t value = 0; value < table.size(); ++value)
        if (const double result = static_cast<double>(value) * multiplier + offset + 0.5; result > 0)
            table[value] = static_cast<std::uint8_t>(std::min(result, 255.0));
    return table;
}

} // namespace

bool canStamp(const QImage& texture, const Rect& target, const ColorTransform& colors)
{
    // stamp() looks at two texels each way, so shrinking below half would skip some: 100 texels
    // need at least 50 pixels. A NaN length fails as well.
    const auto fits = [](double length, int texels) { return length <= MAX_STAMP_SIDE && length * 2 >= texels; };
    return colors.redMultiplier == 0 && colors.greenMultiplier == 0 && colors.blueMultiplier == 0 &&
           colors.alphaOffset == 0 && colors.alphaMultiplier >= 0 && colors.alphaMultiplier <= 1 &&
           std::isfinite(target.x + target.y) && fits(target.width, texture.width()) &&
           fits(target.height, texture.height());
}

Rect stamp(QImage& image, const QImage& texture, const Rect& target, const ColorTransform& colors, Blend blend)
{
    const Rect visible = target.intersected(native::fromQt(image.rect()));
    if (visible.isEmpty())
        return {};
    const QRect area = native::toQt(visible).toAlignedRect() & image.rect();
    // A stamp 512 wide that starts at 0.5 touches 513 columns; canStamp() keeps it from being
    // wider.
    std::array<Tap, MAX_STAMP_SIDE + 2> columns;
    for (int x = 0; x < area.width(); ++x)
        columns[x] = tapAt(area.x() + x, target.x, target.width, texture.width());

    // Ink 0 makes mix() scale the pixel down, colour and alpha alike, which is erasing.
    const QRgb ink = blend == Blend::Erase ? 0 : 0xFF000000 | colors.color();
    const auto opacity = static_cast<std::uint32_t>(std::lround(colors.alphaMultiplier * 256));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Tap row = tapAt(y, target.y, target.height, texture.height());
        const auto* upper = reinterpret_cast<const QRgb*>(texture.constScanLine(row.first));
        const auto* lower = reinterpret_cast<const QRgb*>(texture.constScanLine(row.second));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y)) + area.x();
        for (int x = 0; x < area.width(); ++x) {
            const auto along = [&tap = columns[x]](const QRgb* line) {
                return (line[tap.first] >> 24) * tap.firstWeight + (line[tap.second] >> 24) * tap.secondWeight;
            };
            const std::uint32_t sample = along(upper) * row.firstWeight + along(lower) * row.secondWeight;
            // Column, row and opacity weights are each out of 256, so the product is shifted down
            // by 24 bits, with half a unit added to round. The top value, 255 * 2^24 + 2^23, still
            // fits in 32 bits.
            if (const std::uint32_t alpha = (sample * opacity + (1 << 23)) >> 24)
                out[x] = mix(out[x], ink, alpha);
        }
    }
    return native::fromQt(area);
}

// The count must not be negative, as the wide fill takes it unsigned.
void fill(QRgb* pixels, int count, QRgb value)
{
    // The C library's wide fill is many times faster than a loop, which reads each line of memory before it writes.
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(value), static_cast<std::size_t>(count));
    else
        std::fill_n(pixels, count, value);
}

void apply(QImage& image, const Effect& effect)
{
    const ColorTransform& colors = effect.colors;
    const ChannelTable red = channelTable(colors.redMultiplier, colors.redOffset);
    const ChannelTable green = channelTable(colors.greenMultiplier, colors.greenOffset);
    const ChannelTable blue = channelTable(colors.blueMultiplier, colors.blueOffset);
    const ChannelTable alpha = channelTable(colors.alphaMultiplier, colors.alphaOffset);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // Fully transparent pixels stay so, whatever the offsets.
            if (pixel == 0)
                continue;
            // The tables work on plain colours, so the old alpha is divided out first and the new
            // one multiplied in at the end.
            QRgb plain = qUnpremultiply(pixel);
            if (effect.grey)
                plain = (plain & 0xFF000000) | static_cast<QRgb>(qGray(plain)) * 0x010101;
            pixel =
                qPremultiply(qRgba(red[qRed(plain)], green[qGreen(plain)], blue[qBlue(plain)], alpha[qAlpha(plain)]));
        }
    }
}

} // namespace runtime::pixels
