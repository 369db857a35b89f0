/*
 * Turns the clip's artwork into one raster image and shows it stretched by a slice grid.
 * initComponent builds the bitmap but leaves the clip as it was; setSize then puts the bitmap into
 * the clip, so it does nothing until initComponent has run.
 */
#include "vantorix/ui/display/components/DisplayNineSliceBitmap.h"

#include "runtime/display/Clip.h"
#include "runtime/display/NineSlice.h"
#include "runtime/paint/Surface.h"

#include <cmath>

namespace vantorix {

DisplayNineSliceBitmap::DisplayNineSliceBitmap() = default;
DisplayNineSliceBitmap::~DisplayNineSliceBitmap() = default;

void DisplayNineSliceBitmap::initComponent()
{
    if (!m_content)
        return;
    // The artwork's own bounds may start left of or above the origin; the raster covers them all.
    const auto bounds = m_content->bounds();
    runtime::Surface raster(static_cast<int>(std::ceil(bounds.right())), static_cast<int>(std::ceil(bounds.bottom())));
    raster.draw(*m_content);
    const auto* timeline = clip();
    // A clip that is no timeline, or has no authored grid, gives the slice an empty rectangle.
    m_bitmap = std::make_shared<runtime::NineSlice>(raster, timeline ? timeline->sliceGrid().value_or(runtime::Rect{})
                                                                     : runtime::Rect{});
}

void DisplayNineSliceBitmap::setSize(double width, double height)
{
    if (!m_content || !m_bitmap)
        return;
    if (m_content->childCount() > 0)
        m_content->removeChildAt(0);
    m_bitmap->setSize(width, height);
    m_content->addChild(m_bitmap);
}

void DisplayNineSliceBitmap::redraw()
{
    // After an earlier setSize, the old bitmap stays in the clip until the next one swaps it.
    initComponent();
}

} // namespace vantorix
