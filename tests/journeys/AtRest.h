#pragma once

#include "support/DrivenClient.h"

#include <algorithm>
#include <stdexcept>

namespace support {

/// Clicks the node once its popup has come to rest: a popup's buttons move while it springs open, on frames 2 to 9
/// of its symbol, and it may still show frame 1 before the spring begins. Any other popup is at rest once it has
/// stood still for a moment.
inline DrivenClient::Node waitAtRest(DrivenClient& client, const std::string& path)
{
    const auto deadline = support::secondsFromNow(20);
    auto still = std::chrono::steady_clock::now();
    DrivenClient::Node last;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const auto& each) { return each.path == path; });
        if (node == nodes.end())
            continue;
        const auto root = std::find_if(std::make_reverse_iterator(node), nodes.rend(),
                                       [](const auto& each) { return each.path.empty() && !each.symbol.empty(); });
        const auto now = std::chrono::steady_clock::now();
        if (node->x != last.x || node->y != last.y || node->width != last.width)
            still = now;
        last = *node;
        const bool sprung = root != nodes.rend() && root->frame >= 9;
        if (sprung || now - still > std::chrono::milliseconds(400))
            return *node;
    }
    client.waitForPath(path);
    client.report(path + " never came to rest");
    throw std::runtime_error(path + " never came to rest");
}

inline void clickAtRest(DrivenClient& client, const std::string& path)
{
    waitAtRest(client, path);
    client.click(path);
}

/// Clicks the node at rest until a node satisfies the condition: a notice that springs up over it may take a click.
inline void clickUntil(DrivenClient& client, const std::string& path, const std::string& effect,
                       const std::function<bool(const DrivenClient::Node&)>& condition)
{
    const auto deadline = support::secondsFromNow(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        if (std::any_of(nodes.begin(), nodes.end(), condition))
            return;
        if (std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.path == path; }))
            clickAtRest(client, path);
    }
    client.waitFor(effect, condition);
}

inline void clickUntilText(DrivenClient& client, const std::string& path, const std::string& text)
{
    clickUntil(client, path, "the text \"" + text + "\"",
               [&](const DrivenClient::Node& node) { return node.text == text; });
}

/// Clicks a row's button until a node shows the text or stands at that path. The button's node also holds the row's
/// picture at the far left, under the row's text, so the click goes to the button at its right end.
inline void clickRowButton(DrivenClient& client, const std::string& path, const std::string& text)
{
    const auto deadline = support::secondsFromNow(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        if (std::any_of(nodes.begin(), nodes.end(),
                        [&](const auto& node) { return node.text == text || node.path == text; }))
            return;
        const auto button =
            std::find_if(nodes.begin(), nodes.end(), [&](const auto& node) { return node.path == path; });
        if (button == nodes.end())
            continue;
        const std::string point =
            std::to_string(button->x + button->width - 40) + " " + std::to_string(button->centerY());
        client.send("press " + point);
        client.send("release " + point);
    }
    client.report(text + " did not follow a click on " + path);
    throw std::runtime_error(text + " did not follow a click on " + path);
}

} // namespace support
