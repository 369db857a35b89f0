/*
 * Copies a set of counters into the labels of the tab's container, which must be initialized
 * first. Some counters go through the grouping format, while the level, rank, warnings, rooms,
 * achievements and avatars are written as plain digits.
 */
#include "game/menus/view/stats/StatisticsView.h"

#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void StatisticsView::setStatistics(const Statistics& statistics)
{
    // Static, so the pattern is set up on the first call and shared by later ones.
    static const vantorix::DecimalFormat grouped("###,###,###");
    auto& tab = *uiContainer();
    // Looks the label up by name on every call, so no label pointers are kept between updates.
    const auto set = [&tab](std::string_view label, std::string text) {
        tab.child<vantorix::UILabel>(label)->setText(std::move(text));
    };
    set("level_label", std::to_string(statistics.level));
    set("wGuessed_label", grouped.format(statistics.wordsGuessed));
    set("peopleGuessed_label", grouped.format(statistics.peopleWhoGuessed));
    set("dDraw_label", grouped.format(statistics.drawingDraw));
    set("warnings_label", std::to_string(statistics.warnings));
    set("friends_label", grouped.format(statistics.friends));
    set("uRooms_label", std::to_string(statistics.unlockedRooms));
    set("rank_label", std::to_string(statistics.rank));
    set("achievements_label", std::to_string(statistics.achievements));
    set("avatar_label", std::to_string(statistics.avatars));
}

} // namespace game
