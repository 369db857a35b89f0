/*
 * Uses the ratio as alpha: over 4 frames, 0, 0.25, 0.5, 0.75, 1.
 */
#include "vantorix/ui/display/components/effects/FadeInDisplayUIEffect.h"

#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace vantorix {

void FadeInDisplayUIEffect::handleEffect()
{
    displayUIComponent()->setAlpha(ratio());
}

} // namespace vantorix
