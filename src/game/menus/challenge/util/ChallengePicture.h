#pragma once

#include <memory>

namespace runtime {
class Surface;
}

namespace vantorix {
class UIContainer;
}

namespace game::challenges {

/// An opaque white picture of that size, with `picture` stretched over it on each axis, smoothed; white alone
/// without one. It keeps as many pixels as the picture has, so that a large window shows all of them.
std::shared_ptr<runtime::Surface> stretchedOntoWhite(const runtime::Surface* picture, double width, double height);

/// Adds an image holder that shows the picture to the placeholder, on top of what it holds.
void showInPlaceholder(vantorix::UIContainer& placeholder, std::shared_ptr<runtime::Surface> picture);

} // namespace game::challenges
