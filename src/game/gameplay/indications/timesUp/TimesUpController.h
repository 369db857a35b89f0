#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"
#include "vantorix/util/IAnimatedObject.h"

#include <cmath>
#include <limits>

namespace vantorix {
class ContentAsset;
}

namespace game {

class TimesUpView;

/// Shows the word of a turn whose time ran out, for as long as the server says.
class TimesUpController : public RoomBaseController, public vantorix::IAnimatedObject {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;
    /// Only for the drawing area that the popup is centred on.
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

    void onFrame(double seconds) override;
    void removePopup();

private:
    void onTimeOver(const vantorix::MultiplayerMessage& message);

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<IndicationsDelegate> m_delegate;
    std::shared_ptr<TimesUpView> m_view;
    double m_displayTime = std::numeric_limits<double>::infinity();
};

} // namespace game
