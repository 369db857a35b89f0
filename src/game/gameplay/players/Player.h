#pragma once

#include <string>

namespace game {

/// One player of the match room as the players list shows it.
class Player {
public:
    Player(int id, std::string name, std::string imageURL)
        : m_id(id), m_name(std::move(name)), m_imageURL(std::move(imageURL))
    {
    }

    int score() const { return m_score; }
    void setScore(int score) { m_score = score; }
    int id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& imageURL() const { return m_imageURL; }
    void setImageURL(std::string imageURL) { m_imageURL = std::move(imageURL); }
    bool isDrawing() const { return m_isDrawing; }
    void setIsDrawing(bool isDrawing) { m_isDrawing = isDrawing; }
    bool guessed() const { return m_guessed; }
    void setGuessed(bool guessed) { m_guessed = guessed; }
    /// Joined during a match and waits for the next one.
    bool isWaiting() const { return m_isWaiting; }
    void setIsWaiting(bool isWaiting) { m_isWaiting = isWaiting; }

private:
    int m_score = 0;
    int m_id;
    std::string m_name;
    std::string m_imageURL;
    bool m_isDrawing = false;
    bool m_guessed = false;
    bool m_isWaiting = false;
};

} // namespace game
