/*
 * Uses the ratio's complement as alpha: over 2 frames, 1, 0.5, 0.
 */
#include "vantorix/ui/display/components/effects/FadeOutDisplayUIEffect.h"

#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace vantorix {

void FadeOutDisplayUIEffect::handleEffect()
{
    displayUIComponent()->setAlpha(1 - ratio());
}

} // namespace vantorix
