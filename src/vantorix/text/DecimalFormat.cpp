/*
 * Formats the whole part by the pattern, with leading zeros if it contains a '0' and in groups
 * otherwise, then appends the fraction as `numberText` writes it, whatever the pattern.
 */
#include "vantorix/text/DecimalFormat.h"

#include "runtime/core/Numbers.h"

#include <algorithm>

namespace vantorix {

std::string DecimalFormat::format(double number) const
{
    const std::string digits = std::to_string(runtime::toInt32(number));
    const std::string whole = m_pattern.find('0') != std::string::npos ? zeroFilled(digits) : grouped(digits);
    const std::string text = runtime::numberText(number);
    // Without a point `find` returns `npos`, which `substr` would reject with an exception; the
    // minimum makes the fraction empty instead.
    return whole + text.substr(std::min(text.find('.'), text.size()));
}

std::string DecimalFormat::zeroFilled(const std::string& digits) const
{
    if (digits.size() > m_pattern.size())
        return digits;
    const auto places = static_cast<std::size_t>(std::count(m_pattern.begin(), m_pattern.end(), '0'));
    // With "00" and "7" this cuts one character off "007" and leaves "07".
    return (std::string(places, '0') + digits).substr(digits.size());
}

// Works from the right: "1234567" under "#,###" becomes "1234,567" by the pattern and "1,234,567"
// by the second loop.
std::string DecimalFormat::grouped(std::string digits) const
{
    const std::size_t signLength = digits.starts_with('-') ? 1 : 0;
    std::size_t unwritten = digits.size();
    int groupLength = 0;
    // Stopping at the sign keeps "-123" under "###,###" from becoming "-,123".
    for (auto mark = m_pattern.rbegin(); mark != m_pattern.rend() && unwritten > signLength; ++mark) {
        if (*mark == '#') {
            --unwritten;
            ++groupLength;
        } else if (*mark == ',') {
            digits.insert(unwritten, 1, ',');
            groupLength = 0;
        }
    }
    // Digits beyond the pattern go on in threes.
    for (; unwritten > signLength; --unwritten, ++groupLength) {
        if (groupLength >= 3) {
            digits.insert(unwritten, 1, ',');
            groupLength = 0;
        }
    }
    return digits;
}

std::string groupedNumber(double number)
{
    return DecimalFormat("###,###,###").format(number);
}

std::string twoDigits(double number)
{
    return DecimalFormat("00").format(number);
}

} // namespace vantorix
