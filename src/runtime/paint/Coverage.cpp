/*
 * Sorts a picture's tiles by their pixels and uses that to draw it with less work. `update`
 * classifies the touched tiles, then has `join` rebuild three lists of blocks from the whole grid:
 * inked, opaque and flat. `opaque` turns one list into a region, and `draw` blends the inked
 * blocks and fills the flat ones. The lists describe the picture as of the last `update`, so that
 * must run after the pixels change and before either is called.
 */
#include "runtime/paint/Coverage.h"

#include "runtime/paint/Pixels.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

/// The picture that a painter paints on, when it puts each pixel of a picture on one of it unchanged, and where its
/// origin lies.
QImage* plainImageOf(QPainter& painter, QPoint& origin)
{
    const QTransform& transform = painter.transform();
    // Opacity, another blend mode, scaling or a fractional shift such as 3.5 would make the
    // painter's result differ from a plain copy of pixels.
    if (painter.device()->devType() != QInternal::Image || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return nullptr;
    auto* image = static_cast<QImage*>(painter.device());
    if (image->format() != native::PIXEL_FORMAT)
        return nullptr;
    origin = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    return image;
}

} // namespace

void Coverage::update(const QImage& image, const QRect& area)
{
    QRect changed = area & image.rect();
    // The old tiles mean nothing at another size, so the grid starts over and every tile is
    // scanned.
    if (image.size() != m_imageSize) {
        m_imageSize = image.size();
        // Rounds up, so a width of 40 gives 3 columns, the last one 8 pixels wide.
        m_columns = (image.width() + TILE - 1) / TILE;
        m_rows = (image.height() + TILE - 1) / TILE;
        m_tiles.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), Tile::Clear);
        changed = image.rect();
    }
    if (changed.isEmpty())
        return;
    // Widens the change to whole tiles, since a tile's kind depends on all its pixels. A change
    // over x 20 to 40 scans columns 1 and 2, from 16 up to but not including 48.
    const int firstColumn = changed.left() / TILE;
    const int left = firstColumn * TILE;
    const int right = std::min((changed.right() / TILE + 1) * TILE, image.width());
    const int columns = changed.right() / TILE - firstColumn + 1;
    m_scans.resize(static_cast<std::size_t>(columns));
    for (int row = changed.top() / TILE; row <= changed.bottom() / TILE; ++row) {
        std::ranges::fill(m_scans, Scan{});
        // Reads whole lines across the tiles, so each column's findings are carried in `m_scans`
        // from line to line.
        for (int y = row * TILE; y < std::min((row + 1) * TILE, image.height()); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (std::size_t column = 0; column < m_scans.size(); ++column) {
                const int from = left + static_cast<int>(column) * TILE;
                Scan scan = m_scans[column];
                for (int x = from; x < std::min(from + TILE, right); ++x) {
                    // The OR is zero only if every pixel is zero, and the AND keeps an alpha of
                    // 255 only if every pixel has it: 255 and 254 give 254, a mixed tile.
                    scan.any |= line[x];
                    scan.all &= line[x];
                    // Compared with the tile's first pixel on the same line, so a flat tile may
                    // change colour from line to line.
                    scan.flat = scan.flat && line[x] == line[from];
                }
                m_scans[column] = scan;
            }
        }
        for (std::size_t column = 0; column < m_scans.size(); ++column) {
            const Scan& scan = m_scans[column];
            Tile& tile = m_tiles[indexOf(firstColumn, row) + column];
            // A clear pixel must be nothing at all: Qt adds whatever colour a transparent pixel carries.
            if (scan.any == 0)
                tile = Tile::Clear;
            else if (qAlpha(scan.all) != 255)
                tile = Tile::Mixed;
            else
                tile = scan.flat ? Tile::Flat : Tile::Opaque;
        }
    }
    const auto always = [](int, int) { return true; };
    // Flat tiles are left out here because `draw` fills them, yet they count as opaque in the next
    // list.
    join(
        m_inked, [](Tile tile) { return tile == Tile::Mixed || tile == Tile::Opaque; }, always);
    join(
        m_opaque, [](Tile tile) { return tile == Tile::Opaque || tile == Tile::Flat; }, always);
    // A run of flat tiles has one colour along each of its rows.
    join(
        m_flat, [](Tile tile) { return tile == Tile::Flat; },
        [&](int column, int row) {
            for (int y = row * TILE; y < std::min((row + 1) * TILE, image.height()); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                // Both tiles are flat, so comparing the two pixels at their shared edge settles
                // the whole line. `join` asks only about a tile with a neighbour on its left.
                if (line[column * TILE] != line[column * TILE - 1])
                    return false;
            }
            return true;
        });
}

// `m_open` holds the indices of the blocks that reach the row of tiles just above, from left to
// right, and `m_next` gathers those of the current row. They are indices because `blocks` may move
// as it grows.
template <class Takes, class Continues>
void Coverage::join(std::vector<QRect>& blocks, Takes takes, Continues continues)
{
    blocks.clear();
    m_open.clear();
    const auto taken = [&](int column, int row) { return takes(m_tiles[indexOf(column, row)]); };
    for (int row = 0; row < m_rows; ++row) {
        m_next.clear();
        std::size_t above = 0;
        const int top = row * TILE;
        const int bottom = std::min(top + TILE, m_imageSize.height()) - 1;
        for (int column = 0; column < m_columns; ++column) {
            if (!taken(column, row))
                continue;
            const int first = column;
            // A tile that is taken but may not continue the run ends it here and starts the next
            // one.
            while (column + 1 < m_columns && taken(column + 1, row) && continues(column + 1, row))
                ++column;
            // The corners of a `QRect` are inclusive, hence the - 1: in a picture 40 wide, tiles 0
            // and 1 span 0 to 31 and tile 2 spans 32 to 39.
            const QRect run(QPoint(first * TILE, top),
                            QPoint(std::min((column + 1) * TILE, m_imageSize.width()) - 1, bottom));
            // Runs and open blocks both go from left to right, so `above` never has to step back
            // within a row.
            while (above < m_open.size() && blocks[m_open[above]].left() < run.left())
                ++above;
            if (above < m_open.size() && blocks[m_open[above]].left() == run.left() &&
                blocks[m_open[above]].right() == run.right()) {
                blocks[m_open[above]].setBottom(bottom);
                m_next.push_back(m_open[above]);
            } else {
                m_next.push_back(blocks.size());
                blocks.push_back(run);
            }
        }
        // A block that was not lengthened in this row drops out, so nothing joins across a gap.
        std::swap(m_open, m_next);
    }
}

QRegion Coverage::opaque(QPoint corner) const
{
    QRegion region;
    for (const QRect& block : m_opaque)
        region += block.translated(corner);
    return region;
}

void Coverage::draw(QPainter& painter, QPoint corner, const QImage& image, const QRegion& region) const
{
    QPoint origin;
    QImage* target = plainImageOf(painter, origin);
    // Blocks measured at another size would not fit this picture, and an unsuitable target must
    // not be written directly; the painter then does it all.
    if (image.size() != m_imageSize || !target) {
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        painter.drawImage(corner, image);
        painter.restore();
        return;
    }
    const QPoint offset = corner + origin;
    // The fills below write straight to memory, so they must stay inside the target. With an
    // offset of -10, the bounds begin at the picture's x = 10.
    const QRect bounds = image.rect() & target->rect().translated(-offset);
    auto* const out = reinterpret_cast<QRgb*>(target->bits());
    const qsizetype stride = target->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Neither the region's rectangles nor the inked blocks overlap one another, so no translucent
    // pixel is blended twice.
    for (const QRect& rect : region) {
        const QRect visible = rect.translated(-corner) & bounds;
        for (const QRect& block : m_inked)
            if (const QRect part = block & visible; !part.isEmpty())
                painter.drawImage(corner + part.topLeft(), image, part);
        // Over anything, an opaque pixel leaves itself.
        for (const QRect& block : m_flat) {
            const QRect part = block & visible;
            // When nothing is shared, `part` is a null rectangle with its bottom above its top,
            // and the loop does not run.
            for (int y = part.top(); y <= part.bottom(); ++y)
                pixels::fill(out + (y + offset.y()) * stride + part.x() + offset.x(), part.width(),
                             reinterpret_cast<const QRgb*>(image.constScanLine(y))[block.x()]);
        }
    }
}

} // namespace runtime
