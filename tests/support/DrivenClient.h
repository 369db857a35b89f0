#pragma once

#include "support/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace support {

/// The game's client, off screen, steered as a player would: through `plumaroo-driver`.
///
/// Every wait ends on an answer from the client, never on a sleep. When a test fails, the tree is printed and a
/// screenshot saved.
class DrivenClient {
public:
    /// A node as the client reports it, in window pixels.
    struct Node {
        std::string path;
        std::string symbol;
        std::string text;
        int frame = 1;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool input = false;
        /// A text that does not show whole: cut short by an ellipsis, or with lines below its box.
        bool cut = false;

        double centerX() const { return x + width / 2; }
        double centerY() const { return y + height / 2; }
    };

    /// A popup that shows, as the client reports it: its frame in window pixels, and whether it takes turns with the
    /// others, which bars and screens do not.
    struct Popup {
        std::string symbol;
        std::string layer;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool takesTurns = false;
    };

    /// With the options of the game's command line.
    explicit DrivenClient(const std::vector<std::string>& options = {});
    ~DrivenClient();

    /// Sends one command and gives its answer; a refused command or a silent client fails the test.
    nlohmann::json send(const std::string& command);
    std::vector<Node> tree();
    /// Waits until a node satisfies the condition, and gives it.
    Node waitFor(const std::string& what, const std::function<bool(const Node&)>& condition);
    Node waitForPath(const std::string& path);
    Node waitForText(const std::string& text);
    std::vector<Popup> popups();
    /// Each two popups that take turns and show over each other now, as "A and B"; empty when one shows at a time.
    std::vector<std::string> overlappingPopups();
    /// Whether the client shows a node at this path now.
    bool shows(const std::string& path);

    /// Presses and releases at the middle of the node at this path, once it is there, has come to rest and lies under
    /// nothing else.
    void click(const std::string& path);
    /// Presses at the middle of the node, moves to the point in a few steps and releases there.
    void drag(const std::string& path, double toX, double toY, int steps = 8);
    void type(const std::string& text) { send("type " + text); }
    /// Clicks the button at this path until a node at `effect` shows: a popup's buttons move while it springs open.
    void clickUntil(const std::string& path, const std::string& effect);
    /// Clicks into the field at this path and types, again while the text does not show: a field that springs in
    /// with its popup is not where it is reported until the popup stands still.
    void typeInto(const std::string& path, const std::string& text);
    void key(const std::string& name) { send("key " + name); }
    void resize(int width, int height) { send("resize " + std::to_string(width) + " " + std::to_string(height)); }
    std::vector<std::string> errors();

    /// Asks the client to end and gives its exit code.
    int quit();
    /// The exit code if the client has ended by itself, without waiting.
    std::optional<int> exited() { return m_process.exited(); }
    /// The client's process id, for reading its memory and CPU time.
    int pid() const { return m_process.pid(); }

    /// Prints the tree and saves a screenshot, naming the file.
    void report(const std::string& reason);

private:
    ChildProcess m_process;
    bool m_reported = false;
    bool m_ended = false;
};

} // namespace support
