#include "journeys/Looks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <thread>

namespace journeys {

namespace {

using Node = support::DrivenClient::Node;

/// Frames that overlap by less than this, in window pixels, only touch: outlines and shadows meet.
constexpr double TOUCHING = 8;
/// Symbols at the root of a layer that make up a screen rather than lie over it: the screens themselves, and the
/// match's clock, heading and line of news, which stand in their places while popups come and go.
constexpr std::array SCREEN_PIECES = {"Background", "UI",     "topBar",        "modeSelector",
                                      "ingameUI",   "clock0", "guessDraw_bar", "newMssg_anim"};

/// The screen's design, which the window shows whole, scaled to fit.
constexpr WindowSize DESIGN = WINDOW_SIZES[0];

bool namesOnly(const std::string& text, const std::vector<std::string>& names)
{
    return std::ranges::any_of(names, [&](const std::string& name) { return name.find(text) != std::string::npos; });
}

bool overlap(const Node& one, const Node& other)
{
    const double across = std::min(one.x + one.width, other.x + other.width) - std::max(one.x, other.x);
    const double down = std::min(one.y + one.height, other.y + other.height) - std::max(one.y, other.y);
    return across > TOUCHING && down > TOUCHING;
}

/// The tree once nothing has moved between two looks, so that a popup that springs in or a resize that is being
/// laid out is seen where it rests.
std::vector<Node> treeAtRest(support::DrivenClient& client)
{
    const auto placeOf = [](const std::vector<Node>& tree) {
        std::vector<std::tuple<double, double, double, double>> places;
        places.reserve(tree.size());
        for (const Node& node : tree)
            places.emplace_back(node.x, node.y, node.width, node.height);
        return places;
    };
    auto tree = client.tree();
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
        const bool scrolls = std::ranges::any_of(scrolling, [&](const auto& end) { return node.path.ends_with(end); });
        if (node.cut && !scrolls && !namesOnly(node.text, names))
            cut.push_back(node.path + " \"" + node.text + "\"");
    }
    return cut;
}

std::vector<std::string> overlappingPopups(const std::vector<Node>& tree, WindowSize window)
{
    // Screens and popups alike stand at the root of their layers, all as deep below the stage as the background.
    int roots = std::numeric_limits<int>::max();
    for (const Node& node : tree)
        if (!node.symbol.empty())
            roots = std::min(roots, node.depth);
    std::vector<const Node*> popups;
    const double scale = std::min(double(window.width) / DESIGN.width, double(window.height) / DESIGN.height);
    for (const Node& node : tree) {
        const bool wholeWindow = node.width >= DESIGN.width * scale - 1 && node.height >= DESIGN.height * scale - 1;
        const bool ofTheScreen = std::ranges::find(SCREEN_PIECES, node.symbol) != SCREEN_PIECES.end();
        if (node.depth == roots && !node.symbol.empty() && !wholeWindow && !ofTheScreen)
            popups.push_back(&node);
    }
    std::vector<std::string> overlapping;
    for (auto one = popups.begin(); one != popups.end(); ++one)
        for (auto other = std::next(one); other != popups.end(); ++other)
            if (overlap(**one, **other))
                overlapping.push_back((*one)->symbol + " and " + (*other)->symbol);
    return overlapping;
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
        for (const auto& pair : overlappingPopups(tree, {width, height}))
            found.push_back(fmt::format("{} at {} by {}: {} overlap", where, width, height, pair));
    }
    client.resize(WINDOW_SIZES[0].width, WINDOW_SIZES[0].height);
    return found;
}

} // namespace journeys
