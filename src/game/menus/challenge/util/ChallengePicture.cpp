/*
 * Prepares a picture at a wanted size over a white ground and puts it on screen inside a UI
 * placeholder. The two functions share no state: a caller makes the surface with the first and
 * hands it to the second, which wraps it in an image holder.
 */
#include "game/menus/challenge/util/ChallengePicture.h"

#include "runtime/display/Container.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"

#include <algorithm>
#include <cmath>

namespace game::challenges {

std::shared_ptr<runtime::Surface> stretchedOntoWhite(const runtime::Surface* picture, double width, double height)
{
    // Rounding could give 0 for a tiny size, and both values are divisors below, so each side is
    // at least 1.
    const int w = std::max(1, static_cast<int>(std::lround(width)));
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    // As many pixels a unit as the picture has, so that a large window draws it from all of them.
    const double finer =
        picture ? std::max(static_cast<double>(picture->width()) / w, static_cast<double>(picture->height()) / h) : 1;
    // For a 300x200 picture in a 100x100 window, `finer` is max(3, 2) = 3, and the draw scales by
    // 1/3 across and 1/2 down. A smaller picture gives a fraction, which rounds up to 1.
    auto bitmap = std::make_shared<runtime::Surface>(w, h, 0xFFFFFFFF, static_cast<int>(std::ceil(finer)));
    if (picture && picture->width() > 0 && picture->height() > 0)
        bitmap->draw(*picture, runtime::Matrix{}.scaled(static_cast<double>(w) / picture->width(),
                                                        static_cast<double>(h) / picture->height()));
    return bitmap;
}

void showInPlaceholder(vantorix::UIContainer& placeholder, std::shared_ptr<runtime::Surface> picture)
{
    const auto ui = vantorix::services().getUIManager();
    if (!ui)
        return;
    const auto holder = ui->factory()->createUIImageHolder();
    holder->copyBitmapData(std::move(picture));
    // The picture takes no input itself.
    holder->content()->setTakesInput(false);
    placeholder.addChildByPath(*holder);
}

} // namespace game::challenges
