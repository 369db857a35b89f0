/*
 * Writes one player's result into the labels and picture that the constructor looks up once in the
 * given container. A row starts hidden and stays so until the board has a player for it.
 */
#include "game/gameplay/score/ScoreUserSlot.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

ScoreUserSlot::ScoreUserSlot(std::shared_ptr<vantorix::UIContainer> container)
{
    // Passed as a copy, not moved, because the lookups below still need the pointer.
    View::initialize(container);
    m_picture = container->child<vantorix::UIImageHolder>("userImageHolder");
    m_name = container->child<vantorix::UILabel>("playerName_label");
    m_points = container->child<vantorix::UILabel>("pointsCounter_label");
    m_place = container->child<vantorix::UILabel>("playerPlace_label");
    m_xp = container->child<vantorix::UILabel>("xp_label");
    m_coins = container->child<vantorix::UILabel>("coin_label");
    setVisible(false);
}

void ScoreUserSlot::setName(const std::string& name)
{
    m_name->setText(name);
}

void ScoreUserSlot::setScore(int score)
{
    m_points->setText(std::to_string(score) + " points");
}

void ScoreUserSlot::setXp(int xp)
{
    m_xp->setText(std::to_string(xp));
}

void ScoreUserSlot::setCoins(int coins)
{
    m_coins->setText(std::to_string(coins));
}

void ScoreUserSlot::setImageURL(const std::string& url)
{
    // An empty URL loads nothing and leaves the present picture standing.
    if (!url.empty())
        m_picture->loadImageFromURL(nullptr, url, true);
}

void ScoreUserSlot::setPlace(const std::string& place)
{
    m_place->setText(place);
}

} // namespace game
