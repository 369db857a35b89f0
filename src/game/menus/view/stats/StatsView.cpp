/*
 * Ties the profile popup to its two tab views: it builds them over child containers, shows one at
 * a time and passes data down to them. Events of the achievements tab are dispatched again as the
 * popup's own, so listeners need to know only the popup. The setters reach into the container or
 * the tab views without a check, so initialize has to run before them; setContentAsset is the
 * exception and works at either time.
 */
#include "game/menus/view/stats/StatsView.h"

#include "game/menus/achievements/list/AchievementsView.h"
#include "game/menus/view/stats/StatisticsView.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game {

StatsView::~StatsView() = default;

void StatsView::initialize(std::shared_ptr<runtime::Container> container)
{
    // Comes first because the child lookups below go through uiContainer().
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_statistics = std::make_shared<StatisticsView>();
    m_statistics->initialize(popup.child<vantorix::UIContainer>("statistics"));
    m_achievements = std::make_shared<AchievementsView>();
    m_achievements->initialize(popup.child<vantorix::UIContainer>("achievements"));
    // Hands over an asset that was set before this view existed; setContentAsset covers one that
    // is set later.
    m_achievements->setContentAsset(m_contentAsset);
    m_achievements->addListener(AchievementsView::NEXT_ROOM, this, [this] { dispatch(ACHIEVEMENTS_NEXT_ROOM); });
    m_achievements->addListener(AchievementsView::PREV_ROOM, this, [this] { dispatch(ACHIEVEMENTS_PREV_ROOM); });
    // The event is passed on without details, so a listener asks achievementSelected() or
    // indexAchievementSelected() for the choice.
    m_achievements->addListener(AchievementsView::ACHIEVEMENT_SELECTED, this,
                                [this] { dispatch(ACHIEVEMENTS_ACHIEVEMENT_SELECTED); });
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
    // The tabs are toggles, one wrapper each, so that the one shown keeps its chosen look under the pointer.
    popup.child<vantorix::UIToggleButton>("statisticsBtn")->onClick(this, [this] { showTab(STATISTICS_TAB); });
    popup.child<vantorix::UIToggleButton>("achievementsBtn")->onClick(this, [this] { showTab(ACHIEVEMENTS_TAB); });
    // m_tab starts empty, so this first call gets past the repeat check in showTab and sets the
    // visibility of both tabs.
    showTab(ACHIEVEMENTS_TAB);
}

void StatsView::destroy()
{
    // The tab views live on children of the popup's container, so they are torn down before the
    // popup itself. Both are null if initialize never ran.
    if (m_achievements)
        m_achievements->destroy();
    if (m_statistics)
        m_statistics->destroy();
    Popup::destroy();
}

void StatsView::showTab(std::string_view tab)
{
    // The tab shown stays chosen, though a press on it flips its toggle.
    for (const auto& [name, shows] :
         {std::pair{"statisticsBtn", STATISTICS_TAB}, {"achievementsBtn", ACHIEVEMENTS_TAB}})
        if (const auto toggle = uiContainer()->optionalChild<vantorix::UIToggleButton>(name))
            toggle->setSelected(tab == shows);
    // Must stay below the loop: pressing the achievements button while its tab is shown flips the
    // toggle off, the loop turns it on again, and only then is the call dropped as a repeat.
    if (m_tab == tab)
        return;
    m_tab = tab;
    m_statistics->setVisible(tab == STATISTICS_TAB);
    m_achievements->setVisible(tab == ACHIEVEMENTS_TAB);
}

void StatsView::setStatistics(const Statistics& statistics)
{
    static const vantorix::DecimalFormat grouped("###,###,###");
    uiContainer()->child<vantorix::UILabel>("plays_label")->setText(grouped.format(statistics.plays));
    uiContainer()->child<vantorix::UILabel>("wins_label")->setText(grouped.format(statistics.wins));
    // Plays and wins stand on the popup itself and stay in view on both tabs; the other counters
    // belong to the statistics tab.
    m_statistics->setStatistics(statistics);
}

void StatsView::setUserName(const std::string& name)
{
    uiContainer()->child<vantorix::UILabel>("userName_label")->setText(name);
}

void StatsView::setUserPictureURL(const std::string& url)
{
    // An empty address starts no load and leaves the holder as it is.
    if (!url.empty())
        uiContainer()
            ->child<vantorix::UIImageHolder>("imgHolderPro.userImageHolder")
            ->loadImageFromURL(nullptr, url, true);
}

void StatsView::setAchievementRoom(const GameRoom& room)
{
    m_achievements->setAchievementRoom(room);
}

void StatsView::setIsAchievementRoomNext(bool shown)
{
    m_achievements->setIsAchievementRoomNext(shown);
}

void StatsView::setIsAchievementRoomPrev(bool shown)
{
    m_achievements->setIsAchievementRoomPrev(shown);
}

std::shared_ptr<vantorix::Achievement> StatsView::achievementSelected() const
{
    return m_achievements->achievementSelected();
}

int StatsView::indexAchievementSelected() const
{
    return m_achievements->indexAchievementSelected();
}

void StatsView::setContentAsset(std::shared_ptr<vantorix::ContentAsset> asset)
{
    m_contentAsset = std::move(asset);
    if (m_achievements)
        m_achievements->setContentAsset(m_contentAsset);
}

} // namespace game
