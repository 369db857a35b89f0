#include "runtime/display/PictureTile.h"

#include "runtime/paint/Surface.h"

#include <algorithm>

namespace runtime {

namespace {

/// Where a picture of that size lies when it covers the box, its middle in the box's middle.
Rect covering(const Surface& picture, const Rect& box)
{
    const double scale = std::max(box.width / picture.width(), box.height / picture.height());
    const double width = picture.width() * scale;
    const double height = picture.height() * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

} // namespace

PictureTile::PictureTile(const Look& look) : m_look(look)
{
    redraw();
}

void PictureTile::setPicture(std::shared_ptr<const Surface> picture)
{
    m_picture = std::move(picture);
    redraw();
}

void PictureTile::redraw()
{
    const Rect box{0, 0, m_look.size.x, m_look.size.y};
    const double half = m_look.line / 2;
    // The outline is drawn on the clip's edge, so that it hides the clip's steps at any resolution.
    const Path edge = Path::rectangle(box.grown(-half), std::max(m_look.radius - half, 0.0));
    Graphics art;
    if (m_picture)
        art.appendClipped(Graphics().picture(m_picture, covering(*m_picture, box)), edge);
    else
        art.append(m_look.ground);
    if (m_look.line > 0)
        art.stroke(edge, {.width = m_look.line, .color = {m_look.ink}});
    graphics() = std::move(art);
}

} // namespace runtime
