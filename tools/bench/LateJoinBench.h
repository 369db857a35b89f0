#pragma once

#include <functional>
#include <string_view>

namespace tools {

/// Prints one figure.
using Report = std::function<void(std::string_view name, double value)>;

/// `late_join_ratio`: drawing a late join's picture of 5,000 segments with the size-8 pen, over stroking the same
/// segments as plain round-capped lines. Also what a stroke in steady state costs: pieces made and pixels repainted.
void benchLateJoin(const Report& report);

} // namespace tools
