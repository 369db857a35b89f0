/*
 * Converts dates and separate parts into one count of milliseconds, and splits that count again
 * into the parts of a clock.
 */
#include "vantorix/util/TimeSpan.h"

#include <cmath>

namespace vantorix {

const TimeSpan TimeSpan::zero;

TimeSpan::TimeSpan(std::chrono::system_clock::time_point date)
    : m_milliseconds(std::chrono::duration<double, std::milli>(date.time_since_epoch()).count())
{
}

// Rounds to the nearest whole number, halves upwards: 2.5 becomes 3 and -2.5 becomes -2.
TimeSpan::TimeSpan(double milliseconds) : m_milliseconds(std::floor(milliseconds + 0.5)) {}

TimeSpan::TimeSpan(double days, double hours, double minutes, double seconds, double milliseconds)
    : TimeSpan(milliseconds + seconds * MILLISECONDS_IN_SECOND + minutes * MILLISECONDS_IN_MINUTE +
               hours * MILLISECONDS_IN_HOUR + days * MILLISECONDS_IN_DAY)
{
}

double TimeSpan::seconds() const
{
    // For 3,725,000 ms, 3725 whole seconds leave 5 after full minutes; likewise minutes() gives 2
    // and hours() gives 1.
    return std::fmod(std::floor(totalSeconds()), SECONDS_IN_MINUTE);
}

double TimeSpan::minutes() const
{
    return std::fmod(std::floor(totalMinutes()), MINUTES_IN_HOUR);
}

double TimeSpan::hours() const
{
    return std::fmod(std::floor(totalHours()), HOURS_IN_DAY);
}

double TimeSpan::days() const
{
    // Not wrapped, as there is no larger part.
    return std::floor(totalDays());
}

TimeSpan TimeSpan::duration() const
{
    return TimeSpan(std::abs(m_milliseconds));
}

} // namespace vantorix
