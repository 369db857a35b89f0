/*
 * Shows the drawing about to be reported and dispatches one event for each of its two buttons. It
 * neither sends nor closes anything itself; that is up to the listener.
 */
#include "game/menus/reporting/SendReportConfirmationPopup.h"

#include "game/menus/challenge/util/ChallengePicture.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void SendReportConfirmationPopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE_SEND_REPORT); });
    popup.onClick("report_btn", this, [this] { dispatch(REPORT_SEND_REPORT); });
}

void SendReportConfirmationPopup::setBitmapData(const runtime::Surface& picture)
{
    // The size is read from the holder at the time of the call, so the picture matches the holder
    // as it then stands.
    auto& holder = *uiContainer()->child<vantorix::UIContainer>("report_holder");
    challenges::showInPlaceholder(holder, challenges::stretchedOntoWhite(&picture, holder.width(), holder.height()));
}

} // namespace game
