/*
 * Turns the close button into a CLOSE event and puts a picture into the popup's holder. The holder
 * is measured once, in initialize(), and setBitmapData() stretches to that measure, so it has to
 * come second; before that both sides are still 0.
 */
#include "game/menus/reporting/BewarePopup.h"

#include "game/menus/challenge/util/ChallengePicture.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void BewarePopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("close_btn", this, [this] { dispatch(CLOSE); });
    const auto holder = uiContainer()->child<vantorix::UIContainer>("report_holder");
    m_holderWidth = holder->width();
    m_holderHeight = holder->height();
}

void BewarePopup::setBitmapData(const runtime::Surface& picture)
{
    m_bitmap = challenges::stretchedOntoWhite(&picture, m_holderWidth, m_holderHeight);
    challenges::showInPlaceholder(*uiContainer()->child<vantorix::UIContainer>("report_holder"), m_bitmap);
}

} // namespace game
