#pragma once

#include <string_view>

namespace game {

/// The two kinds of lobby room, each with its name.
class GameRoomType {
public:
    static const GameRoomType STAGE;
    static const GameRoomType THEMED;

    constexpr std::string_view name() const { return m_name; }

private:
    constexpr explicit GameRoomType(std::string_view name) : m_name(name) {}

    std::string_view m_name;
};

inline constexpr GameRoomType GameRoomType::STAGE{"stage"};
inline constexpr GameRoomType GameRoomType::THEMED{"themed"};

} // namespace game
