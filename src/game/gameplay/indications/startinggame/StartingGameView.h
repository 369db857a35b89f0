#pragma once

#include "game/gameplay/indications/ITimerView.h"
#include "game/layout/Popup.h"

#include <cstdint>

namespace runtime {
class Surface;
}

namespace vantorix {
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

/// Who draws next, with that player's picture and the seconds left to choose a word.
class StartingGameView : public Popup, public ITimerView {
public:
    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setNextToDrawName(const std::string& name);
    void setPictureUrl(const std::string& url);

    /// Never below 0.
    double time() const override;
    void setTime(double seconds) override;
    void subtractSecond() override;

protected:
    std::shared_ptr<vantorix::UILabel> m_notDrawLabel;
    std::int32_t m_clockValue = 0;

private:
    void showClock();

    std::shared_ptr<vantorix::UILabel> m_drawNextLabel;
    std::shared_ptr<vantorix::UILabel> m_startCounterLabel;
    std::shared_ptr<vantorix::UIImageHolder> m_imageHolder;
    /// What the holder shows before any picture: the symbol's own artwork.
    std::shared_ptr<runtime::Surface> m_placeholder;
};

} // namespace game
