/*
 * Declares a row that is bound to its container on construction and then filled through setters.
 * Each value goes straight into its widget, so the class keeps no numbers of its own.
 */
#pragma once

#include "game/mvc/View.h"

#include <string>

namespace vantorix {
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

/// One row of the score board: place, picture, name, points, XP and coins.
class ScoreUserSlot : public View {
public:
    explicit ScoreUserSlot(std::shared_ptr<vantorix::UIContainer> container);

    void setName(const std::string& name);
    void setScore(int score);
    void setXp(int xp);
    void setCoins(int coins);
    void setImageURL(const std::string& url);
    // Takes finished text, because the board works out the place and gives neighbouring equal
    // scores the same one.
    void setPlace(const std::string& place);

    const std::shared_ptr<vantorix::UILabel>& placeLabel() const { return m_place; }
    const std::shared_ptr<vantorix::UILabel>& nameLabel() const { return m_name; }

private:
    std::shared_ptr<vantorix::UIImageHolder> m_picture;
    std::shared_ptr<vantorix::UILabel> m_name;
    std::shared_ptr<vantorix::UILabel> m_points;
    std::shared_ptr<vantorix::UILabel> m_place;
    std::shared_ptr<vantorix::UILabel> m_xp;
    std::shared_ptr<vantorix::UILabel> m_coins;
};

} // namespace game
