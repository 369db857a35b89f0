#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

class QWindow;

namespace runtime {
class Application;
}

namespace driver {

/// Carries out the commands of a test on the off-screen client, giving its input the road that a person's takes.
class Driver {
public:
    explicit Driver(runtime::Application& application);

    /// The answer to one command line; `{"ok": false, "error": ...}` for one that fails.
    nlohmann::json run(std::string_view line);
    /// Whether the last command asked the program to end.
    bool quitting() const { return m_quitting; }

private:
    using Arguments = std::vector<std::string>;

    nlohmann::json pointer(const Arguments& arguments, int type);
    nlohmann::json type(std::string_view text);
    nlohmann::json key(const std::string& name);
    nlohmann::json resize(const Arguments& arguments);
    nlohmann::json shot(const std::string& file);
    nlohmann::json sounds() const;
    QWindow& window() const;

    runtime::Application& m_application;
    bool m_pressed = false;
    bool m_quitting = false;
    unsigned long m_time = 0;
};

} // namespace driver
