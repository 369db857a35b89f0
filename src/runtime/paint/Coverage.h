#pragma once

// Private to the runtime.

#include "runtime/paint/Native.h"

#include <QRegion>

#include <cstdint>
#include <vector>

namespace runtime {

/// Where a picture is wholly clear, wholly opaque, or opaque in one colour along each row, by square tiles. Drawing
/// it then skips what is clear, fills rather than reads what is flat, and nothing needs drawing beneath what is
/// opaque.
class Coverage {
public:
    static constexpr int TILE = 16;

    /// Looks again at the tiles that `area` touches, or at every tile when the picture's size has changed.
    void update(const QImage& image, const QRect& area);

    /// The pixels that are wholly opaque, with the picture's top left corner at `corner`.
    QRegion opaque(QPoint corner) const;
    /// Draws the picture of the last update with its top left corner at `corner` and within `region`, exactly as
    /// `QPainter::drawImage` would.
    void draw(QPainter& painter, QPoint corner, const QImage& image, const QRegion& region) const;

private:
    enum class Tile : std::uint8_t { Clear, Mixed, Opaque, Flat };

    std::size_t indexOf(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }
    /// Joins runs of tiles that `takes` along each row of tiles, where `continues` lets a tile follow the one before,
    /// and a run lengthens the one just above it when both are as wide.
    template <class Takes, class Continues>
    void join(std::vector<QRect>& blocks, Takes takes, Continues continues);

    QSize m_imageSize;
    /// Across and down.
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Tile> m_tiles;
    /// To be drawn from the picture's pixels.
    std::vector<QRect> m_inked;
    /// To be filled row by row with the colour of the row's first pixel.
    std::vector<QRect> m_flat;
    std::vector<QRect> m_opaque;
    // Kept between updates so that a picture drawn into on every frame allocates nothing.
    struct Scan {
        QRgb any = 0;
        QRgb all = ~QRgb{0};
        bool flat = true;
    };
    std::vector<Scan> m_scans;
    std::vector<std::size_t> m_open;
    std::vector<std::size_t> m_next;
};

} // namespace runtime
