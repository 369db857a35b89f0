/*
 * Builds a lobby room's addresses and music name from one value, the number that `number` derives
 * from the id, so that picture, background and music all follow the same count.
 */
#include "game/menus/logic/rooms/GameRoom.h"

#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/URLResolver.h"

namespace game {

namespace {

bool onDevice()
{
    return vantorix::services().isIOS();
}

} // namespace

int GameRoom::number() const
{
    const double id = runtime::parseNumber(m_id);
    // One is added to the id: "4" gives 5, hence room5.png and roomBGM_5.
    return (m_id.empty() ? 0 : runtime::toInt32(id)) + 1;
}

std::string GameRoom::imageURL() const
{
    return vantorix::contentURL("/ui/rooms/room" + std::to_string(number()) + ".png");
}

std::string GameRoom::backgroundURL() const
{
    const std::string folder = onDevice() ? "/ui/rooms/ipad/background" : "/ui/rooms/background";
    return vantorix::contentURL(folder + std::to_string(number()) + ".jpg");
}

std::string GameRoom::bgmName() const
{
    return "roomBGM_" + std::to_string(number());
}

std::string GameRoom::bgmURL() const
{
    if (onDevice())
        return {};
    return vantorix::contentURL("/bgm/" + bgmName() + ".xml");
}

} // namespace game
