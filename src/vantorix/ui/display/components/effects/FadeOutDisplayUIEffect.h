#pragma once

#include "vantorix/ui/display/components/effects/DisplayUIEffect.h"

namespace vantorix {

/// Lowers the alpha of its widget from 1 to 0; the widget stays visible.
class FadeOutDisplayUIEffect : public DisplayUIEffect {
protected:
    void handleEffect() override;
};

} // namespace vantorix
