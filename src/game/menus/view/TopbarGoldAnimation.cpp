/*
 * Until it finishes, a tick adds its time to the total and writes the amount that lies that far
 * along a straight line between the two ends. Once past the duration it writes the exact target
 * and leaves the ticked objects.
 */
#include "game/menus/view/TopbarGoldAnimation.h"

#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>

namespace game {

TopbarGoldAnimation::TopbarGoldAnimation(std::shared_ptr<vantorix::UILabel> label, int initialGold, int gold)
    : m_label(std::move(label)), m_initialGold(initialGold), m_gold(gold), m_shown(initialGold)
{
}

void TopbarGoldAnimation::onTick(double dt)
{
    if (m_finished)
        return;
    m_time += dt;
    if (m_time > DURATION) {
        m_finished = true;
        write(m_gold);
        vantorix::ProcessManager::i().removeTickedObject(this);
        return;
    }
    // In reals: the two ends may lie further apart than an int reaches.
    const double from = m_initialGold;
    // Rounds to the nearest whole amount: from 100 to 201, 1.5 seconds in gives 175.75, shown as
    // 176.
    write(static_cast<int>(std::floor(from + (m_gold - from) * m_time / DURATION + 0.5)));
}

void TopbarGoldAnimation::write(int amount)
{
    static const vantorix::DecimalFormat format("###,###,###");
    m_shown = amount;
    m_label->setText(format.format(amount));
}

} // namespace game
