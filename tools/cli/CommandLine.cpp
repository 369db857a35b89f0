/*
 * Parses the arguments and tells the caller to go on with an empty result, or to stop with the
 * exit code it gets.
 */
#include "cli/CommandLine.h"

#include <iostream>

namespace tools {

std::optional<int> readCommandLine(CLI::App& app, int count, const char* const* arguments)
{
    try {
        app.parse(count, arguments);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::Error& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        // A mistake must not end with 0, which a shell takes for success, so such a code becomes
        // 2.
        return error.get_exit_code() == 0 ? 2 : error.get_exit_code();
    }
    return std::nullopt;
}

} // namespace tools
