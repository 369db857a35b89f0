/*
 * Registers named commands and runs lines of text against them. The map finds a command by its
 * lower-case name, while the list serves sorted output, so each registration must update both.
 * Sorting waits until a line is processed or the list is read, and that step also adds the
 * built-in commands. Errors thrown by a command are logged rather than passed to the caller.
 */
#include "vantorix/debug/Console.h"

#include "runtime/core/Strings.h"
#include "runtime/display/Stage.h"
#include "vantorix/debug/FrameRateMonitor.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/display/DisplayConfig.h"

#include <algorithm>

namespace vantorix {

namespace {

constexpr int WIDE_STAGE = 2000;
constexpr std::string_view DELIMITERS = " \t\r\n\f\v\"'";

// Splits at white space and quote marks. The line `say "hi there" x` gives `say`, `"hi there"`
// with its marks, and `x`.
std::vector<std::string> tokensOf(std::string_view line)
{
    std::vector<std::string> tokens;
    while (!line.empty()) {
        // `min` turns "not found" into the rest of the line.
        std::size_t length = std::min(line.find_first_of(DELIMITERS), line.size());
        if (line[0] == '"' || line[0] == '\'') {
            const auto closing = line.find(line[0], 1);
            // A quote without a partner gets length 0: only the mark is dropped, and the rest
            // splits as usual, so `"a b` gives `a` and `b`.
            length = closing == std::string_view::npos ? 0 : closing + 1;
        }
        if (length > 0)
            tokens.emplace_back(line.substr(0, length));
        // At least one character goes each time, which steps over delimiters and guarantees that
        // the loop ends.
        line.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return tokens;
}

} // namespace

void Console::registerCommand(const std::string& name, ConsoleCommand::Callback callback, std::string docs)
{
    constexpr auto METHOD = "registerCommand";
    // These three checks only log, and registration goes on. Calling an empty callback throws
    // `std::bad_function_call`, which `processLine` catches.
    if (!callback)
        m_logger.error(this, METHOD, "Command '" + name + "' has no callback!");
    if (name.empty())
        m_logger.error(this, METHOD, "Command has no name!");
    if (name.find(' ') != std::string::npos)
        m_logger.error(this, METHOD, "Command '" + name + "' has a space in it, it will not work.");
    const std::string key = runtime::toLower(name);
    if (m_commands.contains(key)) {
        m_logger.warn(this, METHOD, "Replacing existing command '" + name + "'.");
        // The map entry is overwritten below, but the list would show the command twice if the old
        // one stayed.
        std::erase_if(m_commandList,
                      [&key](const ConsoleCommand& command) { return runtime::toLower(command.name) == key; });
    }
    ConsoleCommand command{name, std::move(callback), std::move(docs)};
    m_commands[key] = command;
    m_commandList.push_back(std::move(command));
    m_commandListOrdered = false;
}

std::vector<ConsoleCommand> Console::getCommandList()
{
    sortCommands();
    return m_commandList;
}

void Console::processLine(std::string_view line)
{
    // Adds the built-ins if needed, so "help" works on the first line even when nobody called
    // `init`.
    sortCommands();
    const auto tokens = tokensOf(line);
    if (tokens.empty())
        return;
    const auto found = m_commands.find(runtime::toLower(tokens[0]));
    if (found == m_commands.end())
        return m_logger.warn(this, "processLine", "No such command '" + tokens[0] + "'!");
    // A copy, since a command may replace itself.
    const auto callback = found->second.callback;
    try {
        callback({tokens.begin() + 1, tokens.end()});
    } catch (const std::exception& error) {
        m_logger.error(this, tokens[0], std::string("Error: ") + error.what() + " \n " + Logger::getCallStack());
    }
}

void Console::init()
{
    registerCommand(
        "help", [this](const auto& arguments) { printHelp(arguments.empty() ? "" : arguments[0]); },
        "[prefix] - List known commands, optionally filtering by prefix.");
    registerCommand(
        "fps", [this](const auto&) { toggleFrameRate(); }, "Toggle an FPS/Memory usage indicator.");
}

std::string Console::generateIndent(int level)
{
    // Level 3 gives six spaces; a negative level gives none.
    return std::string(static_cast<std::size_t>(std::max(level, 0)) * 2, ' ');
}

void Console::setHotKeyCode(unsigned code)
{
    print("Setting hotKeyCode to: " + std::to_string(code));
    m_hotKeyCode = code;
}

void Console::setVersion(std::string version)
{
    m_version = std::move(version);
    // Reads `m_version` when the command runs, not when it is registered. A second call of
    // `setVersion` logs the replacement warning.
    registerCommand(
        "version", [this](const auto&) { print(m_version); }, "Version information.");
}

void Console::sortCommands()
{
    if (m_commandListOrdered)
        return;
    // Must come before the sort, since `init` appends to the list and clears the ordered flag.
    if (!m_commands.contains("help"))
        init();
    std::ranges::sort(m_commandList, {}, &ConsoleCommand::name);
    m_commandListOrdered = true;
}

void Console::printHelp(std::string_view prefix)
{
    for (const auto* line : {"Keyboard shortcuts: ", "[SHIFT]-TAB - Cycle through autocompleted commands.",
                             "PGUP/PGDN   - Page log view up/down a page.", "", "Commands:"})
        print(line);
    // The prefix is compared with case, unlike command names in `processLine`.
    for (const ConsoleCommand& command : getCommandList())
        if (command.name.starts_with(prefix))
            print("   " + command.name + " - " + command.docs);
}

void Console::toggleFrameRate()
{
    // The exchange clears the member while `shown` keeps the monitor alive until it has left its
    // parent.
    if (const auto shown = std::exchange(m_frameRate, nullptr)) {
        shown->removeFromParent();
        return print("Disabled FPS display.");
    }
    const DisplayConfig* display = DisplayConfig::i();
    // Thrown before a monitor exists, so the next "fps" tries to enable it again.
    if (!display)
        throw std::logic_error("There is no display yet");
    m_frameRate = std::make_shared<FrameRateMonitor>();
    if (display->stageWidth() > WIDE_STAGE)
        m_frameRate->setScale(2, 2);
    display->stage().addChild(m_frameRate);
    print("Enabled FPS display.");
}

void Console::print(std::string_view line)
{
    m_logger.print(this, line);
}

} // namespace vantorix
