/*
 * Checks how a screen looks at each window size, returning texts that are cut and popups that
 * overlap as readable lines. Each size is set, left to settle, photographed and then searched; an
 * empty result means that nothing was found.
 */
#include "journeys/Looks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace journeys {

namespace {

using Node = support::DrivenClient::Node;

bool namesOnly(const std::string& text, const std::vector<std::string>& names)
{
    // Looks for the text inside a name, not the reverse: "Anna" passes for "Annabel". An empty
    // text passes as soon as there is one name.
    return std::ranges::any_of(names, [&](const std::string& name) { return name.find(text) != std::string::npos; });
}

/// The tree once nothing has moved between two looks, so that a popup that springs in or a resize that is being
/// laid out is seen where it rests.
std::vector<Node> treeAtRest(support::DrivenClient& client)
{
    const auto placeOf = [](const std::vector<Node>& tree) {
        // Positions and sizes only, so a changed text or frame does not count as movement. A node
        // added or removed does, as the lists then differ in length.
        std::vector<std::tuple<double, double, double, double>> places;
        places.reserve(tree.size());
        for (const Node& node : tree)
            places.emplace_back(node.x, node.y, node.width, node.height);
        return places;
    };
    auto tree = client.tree();
    // At most 20 looks, about 3 seconds of waiting; a screen that never rests is judged by its
    // last tree.
    for (int look = 0; look < 20; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        auto again = client.tree();
        if (placeOf(again) == placeOf(tree))
            return again;
        tree = std::move(again);
    }
    return tree;
}

} // namespace

std::vector<std::string> cutTexts(const std::vector<Node>& tree, const std::vector<std::string>& names,
                                  const std::vector<std::string>& scrolling)
{
    std::vector<std::string> cut;
    for (const Node& node : tree) {
        // Matched by the end of the path, so one entry covers that node under different parents.
        const bool scrolls = std::ranges::any_of(scrolling, [&](const auto& end) { return node.path.ends_with(end); });
        if (node.cut && !scrolls && !namesOnly(node.text, names))
            cut.push_back(node.path + " \"" + node.text + "\"");
    }
    return cut;
}

std::vector<std::string> lookAtEverySize(support::DrivenClient& client, const std::string& where,
                                         const std::vector<std::string>& names,
                                         const std::vector<std::string>& scrolling)
{
    std::vector<std::string> found;
    for (const auto& [width, height] : WINDOW_SIZES) {
        client.resize(width, height);
        const auto tree = treeAtRest(client);
        client.send(fmt::format("shot {}{}-{}.png", testing::TempDir(), where, width));
        for (const auto& text : cutTexts(tree, names, scrolling))
            found.push_back(fmt::format("{} at {} by {}: cut {}", where, width, height, text));
        for (const auto& pair : client.overlappingPopups())
            found.push_back(fmt::format("{} at {} by {}: {} overlap", where, width, height, pair));
    }
    // Back to the first size, so that the caller's next steps don't run at the last one.
    client.resize(WINDOW_SIZES[0].width, WINDOW_SIZES[0].height);
    return found;
}

} // namespace journeys
