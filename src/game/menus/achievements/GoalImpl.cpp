/*
 * Keeps a goal's values as passed to the constructor; accomplish changes only the local flag and
 * sends nothing, so callers wait for the server's word first.
 */
#include "game/menus/achievements/GoalImpl.h"

namespace game {

GoalImpl::GoalImpl(std::string id, bool isAccomplished, std::string description, int price, int currentCount,
                   int totalCount, int targetValue)
    : m_id(std::move(id)),
      m_isAccomplished(isAccomplished),
      m_description(std::move(description)),
      m_price(price),
      m_currentCount(currentCount),
      m_totalCount(totalCount),
      m_targetValue(targetValue)
{
}

void GoalImpl::accomplish(vantorix::DoneCallback /*onDone*/)
{
    m_isAccomplished = true;
}

} // namespace game
