/*
 * Holds one friend's data and adds two things to it: the test whether the friend was active this
 * week, and the loading of the avatar picture, which arrives later through a callback.
 */
#include "game/menus/logic/players/Friend.h"

#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIImageHolder.h"

#include <ctime>

namespace game {

Friend::Friend(std::string id, std::string name, std::string fullname)
    : m_id(std::move(id)), m_name(std::move(name)), m_fullname(std::move(fullname))
{
}

bool Friend::isActive() const
{
    // A friend whose last visit is unknown counts as inactive.
    if (!m_lastSeen)
        return false;
    constexpr runtime::Milliseconds DAY = 86'400'000;
    constexpr runtime::Milliseconds WEEK = 7 * DAY;
    const std::time_t seen = static_cast<std::time_t>(*m_lastSeen / 1000);
    std::tm utc{};
    gmtime_r(&seen, &utc);
    // The weekday is the UTC one, but the day starts at local midnight: the server counts weeks the same way.
    const std::time_t sunday = seen - static_cast<std::time_t>(utc.tm_wday) * (DAY / 1000);
    // Seen on a Wednesday at 15:00 UTC, tm_wday is 3, so sunday is 15:00 UTC three days earlier;
    // the local fields of that instant are then cut back to midnight.
    std::tm local{};
    localtime_r(&sunday, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // With -1, mktime works out itself whether daylight saving holds at that midnight, which can
    // differ from the instant the fields came from.
    local.tm_isdst = -1;
    const runtime::Milliseconds weekStart = static_cast<runtime::Milliseconds>(std::mktime(&local)) * 1000;
    return runtime::Scheduler::instance().wallTime() - weekStart < WEEK;
}

void Friend::updateImageCache()
{
    const auto ui = vantorix::services().getUIManager();
    if (!ui || !ui->factory() || m_avatarUrl.empty())
        return;
    // The member keeps the holder alive after this call returns; the next call replaces it.
    m_imageHolder = ui->factory()->createUIImageHolder();
    m_imageHolder->loadImageFromURL(nullptr, m_avatarUrl, false,
                                    runtime::bound(this, [this](vantorix::UIImageHolder& holder) {
                                        if (holder.bitmapData())
                                            m_imageCache = holder.bitmapData();
                                    }));
}

} // namespace game
