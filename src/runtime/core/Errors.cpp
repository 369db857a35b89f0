/*
 * Runs events behind a catch for std::exception and keeps the message texts in one list shared by
 * all callers.
 */
#include "runtime/core/Errors.h"

#include <exception>
#include <utility>

#include <fmt/core.h>

namespace runtime {
namespace {

constexpr std::size_t MAX_KEPT = 100;

std::vector<std::string> s_errors;

} // namespace

void runGuarded(const std::function<void()>& event)
{
    try {
        event();
    } catch (const std::exception& error) {
        fmt::print(stderr, "Uncaught error: {}\n", error.what());
        // Dropping the oldest text first keeps the list at 100 at most.
        if (s_errors.size() == MAX_KEPT)
            s_errors.erase(s_errors.begin());
        s_errors.emplace_back(error.what());
    }
}

const std::vector<std::string>& uncaughtErrors()
{
    return s_errors;
}

std::vector<std::string> takeUncaughtErrors()
{
    // Empties the list, so each text is taken once.
    return std::exchange(s_errors, {});
}

} // namespace runtime
