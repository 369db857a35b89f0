#include "game/menus/logic/rooms/GameRoom.h"

#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"

namespace game {

namespace {

std::string contentRoot()
{
    return vantorix::services().applicationData()["contentRoot"].toText();
}

bool onDevice()
{
    return vantorix::services().isIOS();
}

} // namespace

int GameRoom::number() const
{
    const double id = runtime::parseNumber(m_id);
    return (m_id.empty() ? 0 : runtime::toInt32(id)) + 1;
}

std::string GameRoom::imageURL() const
{
    return contentRoot() + "/ui/rooms/room" + std::to_string(number()) + ".png";
}

std::string GameRoom::backgroundURL() const
{
    const std::string folder = onDevice() ? "/ui/rooms/ipad/background" : "/ui/rooms/background";
    return contentRoot() + folder + std::to_string(number()) + ".jpg";
}

std::string GameRoom::bgmName() const
{
    return "roomBGM_" + std::to_string(number());
}

std::string GameRoom::bgmURL() const
{
    if (onDevice())
        return {};
    return contentRoot() + "/bgm/" + bgmName() + ".xml";
}

} // namespace game
