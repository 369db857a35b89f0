#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// Artwork that stretches to any size, keeping its corners.
class NineSliceBitmap : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "NineSliceBitmap";
};

} // namespace vantorix
