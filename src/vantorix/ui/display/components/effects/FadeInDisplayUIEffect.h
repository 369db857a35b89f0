#pragma once

#include "vantorix/ui/display/components/effects/DisplayUIEffect.h"

namespace vantorix {

/// Raises the alpha of its widget from 0 to 1.
class FadeInDisplayUIEffect : public DisplayUIEffect {
protected:
    void handleEffect() override;
};

} // namespace vantorix
