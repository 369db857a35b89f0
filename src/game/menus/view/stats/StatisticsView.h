#pragma once

#include "game/menus/logic/players/StatsManager.h"
#include "game/mvc/View.h"

namespace game {

/// The profile's tab of counters.
class StatisticsView : public View {
public:
    void setStatistics(const Statistics& statistics);
};

} // namespace game
