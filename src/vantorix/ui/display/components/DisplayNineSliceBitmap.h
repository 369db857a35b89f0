#pragma once

#include "vantorix/ui/components/NineSliceBitmap.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class NineSlice;
}

namespace vantorix {

/// Rasterises its clip's artwork and shows it stretched under the slice grid authored on the symbol.
class DisplayNineSliceBitmap : public DisplayUIComponent, public virtual NineSliceBitmap {
public:
    DisplayNineSliceBitmap();
    ~DisplayNineSliceBitmap() override;

    void initComponent() override;
    /// Replaces the clip's artwork by the stretched picture.
    void setSize(double width, double height) override;
    /// Rasterises again what the clip shows now; the next `setSize` shows it.
    void redraw() override;

private:
    std::shared_ptr<runtime::NineSlice> m_bitmap;
};

} // namespace vantorix
