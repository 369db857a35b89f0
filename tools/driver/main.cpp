#include "driver/Driver.h"
#include "game/MainOptions.h"
#include "runtime/display/Stage.h"

#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

namespace {

/// Reads whole lines of standard input as they arrive, without a thread.
class LineReader : public runtime::Object {
public:
    LineReader(std::function<void(std::string_view)> onLine, std::function<void()> onEnd)
        : m_onLine(std::move(onLine)), m_onEnd(std::move(onEnd))
    {
        m_notifier.setEnabled(false);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { read(); });
    }

    /// Once the window is open, which the stage's first resize tells.
    void start()
    {
        if (!std::exchange(m_started, true))
            m_notifier.setEnabled(true);
    }

private:
    void read()
    {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            m_notifier.setEnabled(false);
            return m_onEnd();
        }
        m_pending.append(buffer, static_cast<std::size_t>(count));
        // A command may run the event loop, which must not hand this reader the next line meanwhile.
        m_notifier.setEnabled(false);
        for (auto end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            m_onLine(line);
        }
        m_notifier.setEnabled(true);
    }

    QSocketNotifier m_notifier{STDIN_FILENO, QSocketNotifier::Read};
    std::function<void(std::string_view)> m_onLine;
    std::function<void()> m_onEnd;
    std::string m_pending;
    bool m_started = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (const auto exitCode =
            game::MainOptions::read(argc, argv, "The game, off screen, steered through standard input"))
        return *exitCode;
    try {
        runtime::Application application(game::MainOptions::window(true));
        driver::Driver driver(application);
        LineReader reader(
            [&](std::string_view line) {
                std::cout << driver.run(line).dump() << std::endl;
                if (driver.quitting())
                    application.quit();
            },
            [&] { application.quit(); });
        application.stage().addListener(runtime::Event::RESIZE, &reader, &LineReader::start);
        return game::MainOptions::run(application);
    } catch (const std::exception& error) {
        std::cerr << "plumaroo-driver: " << error.what() << '\n';
        return 1;
    }
}
