#pragma once

#include "vantorix/achievements/Goal.h"

namespace game {

/// One goal of an achievement as the server last described it.
class GoalImpl : public vantorix::Goal {
public:
    GoalImpl(std::string id, bool isAccomplished, std::string description, int price, int currentCount, int totalCount,
             int targetValue);

    std::string id() const override { return m_id; }
    bool isAccomplished() const override { return m_isAccomplished; }
    std::string description() const override { return m_description; }
    int price() const override { return m_price; }
    int currentCount() const override { return m_currentCount; }
    int totalCount() const override { return m_totalCount; }
    int targetValue() const override { return m_targetValue; }
    /// Marks the goal done; `onDone` is not called.
    void accomplish(vantorix::DoneCallback onDone = {}) override;

private:
    std::string m_id;
    bool m_isAccomplished;
    std::string m_description;
    int m_price;
    int m_currentCount;
    int m_totalCount;
    int m_targetValue;
};

} // namespace game
