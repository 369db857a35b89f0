#pragma once

#include "game/mvc/View.h"

#include <string>

namespace vantorix {
class UIImageHolder;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// One row of the players list, or its first-place cell: picture, name, points and the drawing or guessed state.
class PlayerCellView : public View {
public:
    explicit PlayerCellView(std::shared_ptr<vantorix::UIContainer> container);

    void setName(const std::string& name);
    /// -1 leaves the points empty.
    void setScore(int score);
    /// Shows at the next `setDrawing`.
    void setGuessed(bool guessed) { m_guessed = guessed; }
    void setDrawing(bool drawing);
    const std::string& imageUrl() const { return m_imageUrl; }
    /// An empty address keeps the picture shown.
    void setImageURL(const std::string& url);

    const std::shared_ptr<vantorix::UILabel>& nameLabel() const { return m_name; }
    const std::shared_ptr<vantorix::UILabel>& pointsLabel() const { return m_points; }
    const std::shared_ptr<vantorix::UIMovie>& stateIcon() const { return m_state; }
    const std::shared_ptr<vantorix::UIMovie>& background() const { return m_background; }

private:
    std::shared_ptr<vantorix::UIImageHolder> m_picture;
    std::shared_ptr<vantorix::UILabel> m_name;
    std::shared_ptr<vantorix::UILabel> m_points;
    std::shared_ptr<vantorix::UIMovie> m_state;
    std::shared_ptr<vantorix::UIMovie> m_background;
    std::string m_imageUrl;
    bool m_guessed = false;
};

} // namespace game
