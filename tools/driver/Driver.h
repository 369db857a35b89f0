#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include <memory>

class QWindow;

namespace runtime {
class Application;
class Container;
} // namespace runtime

namespace driver {

/// Carries out the commands of a test on the off-screen client, giving its input the road that a person's takes.
class Driver {
public:
    explicit Driver(runtime::Application& application);
    ~Driver();

    /// The answer to one command line; `{"ok": false, "error": ...}` for one that fails.
    nlohmann::json run(std::string_view line);
    /// Whether the last command asked the program to end.
    bool quitting() const { return m_quitting; }

private:
    using Arguments = std::vector<std::string>;

    nlohmann::json pointer(const Arguments& arguments, int type);
    nlohmann::json click(const std::string& path);
    /// Runs the event loop until the next frame has gone by; false when none came within a while.
    bool awaitFrame();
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
    /// Hears every frame, off the stage.
    std::shared_ptr<runtime::Container> m_beat;
    long m_frames = 0;
};

} // namespace driver
