#pragma once

#include <functional>
#include <string>
#include <vector>

namespace runtime {

/// Runs one event of the program. An exception ends only this event: it is printed and recorded, and the game goes on.
void runGuarded(const std::function<void()>& event);

/// The texts of the latest exceptions that ended an event, oldest first.
const std::vector<std::string>& uncaughtErrors();
std::vector<std::string> takeUncaughtErrors();

} // namespace runtime
