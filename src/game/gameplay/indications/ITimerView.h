#pragma once

namespace game {

/// A popup that counts seconds down.
class ITimerView {
public:
    virtual ~ITimerView() = default;

    virtual double time() const = 0;
    /// The whole part of the seconds is kept.
    virtual void setTime(double seconds) = 0;
    /// One less while above 1, so that a countdown stops at 1.
    virtual void subtractSecond() = 0;
};

} // namespace game
