#pragma once

#include "runtime/core/Object.h"
#include "vantorix/util/ITickedObject.h"

#include <memory>

namespace vantorix {
class UILabel;
}

namespace game {

/// Counts a gold label from one amount to another over two seconds of the frame loop's ticks.
class TopbarGoldAnimation : public runtime::Object, public vantorix::ITickedObject {
public:
    static constexpr double DURATION = 2;

    /// Writes nothing until the first tick.
    TopbarGoldAnimation(std::shared_ptr<vantorix::UILabel> label, int initialGold, int gold);

    void onTick(double dt) override;
    bool finished() const { return m_finished; }
    /// The amount on the label now.
    int shown() const { return m_shown; }
    int target() const { return m_gold; }

private:
    void write(int amount);

    std::shared_ptr<vantorix::UILabel> m_label;
    int m_initialGold;
    int m_gold;
    int m_shown;
    double m_time = 0;
    bool m_finished = false;
};

} // namespace game
