#pragma once

#include <string>
#include <string_view>

namespace vantorix {

/// Writes numbers with leading zeros (a pattern such as "00") or in groups of three ("###,###,###").
class DecimalFormat {
public:
    explicit DecimalFormat(std::string_view pattern) : m_pattern(pattern) {}

    std::string format(double number) const;

private:
    std::string zeroFilled(const std::string& digits) const;
    std::string grouped(std::string digits) const;

    std::string m_pattern;
};

/// Gold, prices and statistics as the game shows them: "1,250".
std::string groupedNumber(double number);
/// One part of a countdown: "07".
std::string twoDigits(double number);

} // namespace vantorix
