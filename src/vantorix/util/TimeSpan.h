/*
 * Declares a small value type that holds a single number of milliseconds and derives all else from
 * it. Spans are built from a date, a number or separate parts, and arithmetic returns a new span,
 * leaving its operands as they were.
 */
#pragma once

#include <chrono>

namespace vantorix {

/// A length of time in whole milliseconds, with the parts a countdown shows.
class TimeSpan {
public:
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr int MINUTES_IN_HOUR = 60;
    static constexpr int HOURS_IN_DAY = 24;
    static constexpr double MILLISECONDS_IN_SECOND = 1000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60'000;
    static constexpr double MILLISECONDS_IN_HOUR = 3'600'000;
    static constexpr double MILLISECONDS_IN_DAY = 86'400'000;
    static constexpr double MILLISECONDS_IN_WEEK = 604'800'000;
    static const TimeSpan zero;

    constexpr TimeSpan() = default;
    /// The time from the epoch to the date.
    explicit TimeSpan(std::chrono::system_clock::time_point date);
    // Explicit, so that a bare number is not taken for a span by accident.
    explicit TimeSpan(double milliseconds);
    // The first two parts have no defaults, so a call with one number means milliseconds, and one
    // with two means days and hours.
    TimeSpan(double days, double hours, double minutes = 0, double seconds = 0, double milliseconds = 0);

    // The zero for hours is needed to select the constructor that takes parts.
    static TimeSpan fromDays(double days) { return {days, 0}; }
    static TimeSpan fromHours(double hours) { return {0, hours}; }
    static TimeSpan fromMinutes(double minutes) { return {0, 0, minutes}; }
    static TimeSpan fromSeconds(double seconds) { return {0, 0, 0, seconds}; }
    static TimeSpan fromMilliseconds(double milliseconds) { return TimeSpan(milliseconds); }

    // The totals keep their fraction: 90,000 ms is 1.5 total minutes, while minutes() gives 1 and
    // seconds() gives 30.
    double totalSeconds() const { return m_milliseconds / MILLISECONDS_IN_SECOND; }
    double totalMinutes() const { return m_milliseconds / MILLISECONDS_IN_MINUTE; }
    double totalHours() const { return m_milliseconds / MILLISECONDS_IN_HOUR; }
    double totalDays() const { return m_milliseconds / MILLISECONDS_IN_DAY; }

    /// The whole span, not only what is left below a second.
    double milliseconds() const { return m_milliseconds; }
    double seconds() const;
    double minutes() const;
    double hours() const;
    double days() const;

    TimeSpan add(TimeSpan other) const { return TimeSpan(m_milliseconds + other.m_milliseconds); }
    // Negative when the other span is longer; duration() gives the length without its sign.
    TimeSpan subtract(TimeSpan other) const { return TimeSpan(m_milliseconds - other.m_milliseconds); }
    TimeSpan duration() const;
    TimeSpan negate() const { return TimeSpan(-m_milliseconds); }

private:
    double m_milliseconds = 0;
};

} // namespace vantorix
