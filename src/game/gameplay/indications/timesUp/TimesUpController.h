#pragma once

#include "game/gameplay/indications/IndicationController.h"
#include "vantorix/util/IAnimatedObject.h"

#include <cmath>
#include <limits>

namespace game {

class TimesUpView;

/// Shows the word of a turn whose time ran out, for as long as the server says.
class TimesUpController : public IndicationController, public vantorix::IAnimatedObject {
public:
    void destroy() override;

    void onFrame(double seconds) override;
    void removePopup();

private:
    void addHandlers() override;
    void onTimeOver(const vantorix::MultiplayerMessage& message);

    std::shared_ptr<TimesUpView> m_view;
    double m_displayTime = std::numeric_limits<double>::infinity();
};

} // namespace game
