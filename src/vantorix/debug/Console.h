#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantorix {

class FrameRateMonitor;
class Logger;

/// A named text command.
struct ConsoleCommand {
    using Arguments = std::vector<std::string>;
    using Callback = std::function<void(const Arguments&)>;

    std::string name;
    Callback callback;
    std::string docs;
};

/// Named commands and a line interpreter. Whatever it has to say, failures too, goes to the logger.
class Console {
public:
    explicit Console(Logger& logger) : m_logger(logger) {}
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// Replaces a command of the same name, whatever its case.
    void registerCommand(const std::string& name, ConsoleCommand::Callback callback, std::string docs = {});
    /// Sorted by name.
    std::vector<ConsoleCommand> getCommandList();
    /// A quoted run is one argument, and keeps its quote marks.
    void processLine(std::string_view line);
    /// Registers "help" and "fps".
    void init();
    static std::string generateIndent(int level);

    unsigned hotKeyCode() const { return m_hotKeyCode; }
    void setHotKeyCode(unsigned code);
    const std::string& version() const { return m_version; }
    /// Also registers the command "version".
    void setVersion(std::string version);

    int verbosity = 0;
    bool showStackTrace = false;

private:
    /// Registers the built-ins first when "help" is missing.
    void sortCommands();
    void printHelp(std::string_view prefix);
    void toggleFrameRate();
    void print(std::string_view line);

    Logger& m_logger;
    std::shared_ptr<FrameRateMonitor> m_frameRate;
    unsigned m_hotKeyCode = 46;
    std::string m_version = "1.0";
    /// By name in lower case.
    std::map<std::string, ConsoleCommand> m_commands;
    /// The same commands, sorted by name before they are read.
    std::vector<ConsoleCommand> m_commandList;
    bool m_commandListOrdered = false;
};

} // namespace vantorix
