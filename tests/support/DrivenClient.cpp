/*
 * Drives a client in a process of its own through text commands, so that tests can look at its
 * screen and act on it. Everything goes through send, which writes one line and reads one line of
 * JSON back. The waiting methods ask for the tree of nodes again and again until it shows what
 * they want. When a wait or a click fails, report prints the tree and takes a screenshot before
 * the exception leaves, and the destructor does so for a test that failed elsewhere.
 */
#include "support/DrivenClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace support {

namespace {

// Bounds the answer to one command, while WAIT_SECONDS bounds a loop of many. The loops check
// their time only between commands, so a slow answer can carry them past it.
constexpr int ANSWER_SECONDS = 30;
constexpr int WAIT_SECONDS = 20;

std::vector<std::string> commandOf(const std::vector<std::string>& options)
{
    std::vector<std::string> command{ChildProcess::besideTests("plumaroo-driver")};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

DrivenClient::Node nodeOf(const nlohmann::json& json)
{
    // The rectangle is an array in the order x, y, width, height.
    const auto& rect = json.at("rect");
    const auto number = [&](int index) { return rect.at(index).get<double>(); };
    return {.path = json.at("path").get<std::string>(),
            .symbol = json.at("symbol").get<std::string>(),
            .text = json.at("text").get<std::string>(),
            .frame = json.at("frame").get<int>(),
            .x = number(0),
            .y = number(1),
            .width = number(2),
            .height = number(3),
            .input = json.at("input").get<bool>(),
            .cut = json.at("cut").get<bool>()};
}

std::string screenshotPath()
{
    // There is no current test outside a running one, hence the plain name. A test Match.Draws
    // gives Match.Draws.png.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "client";
    return testing::TempDir() + name + ".png";
}

} // namespace

DrivenClient::DrivenClient(const std::vector<std::string>& options) : m_process(commandOf(options)) {}

DrivenClient::~DrivenClient()
{
    // The process is a member and still lives while this body runs, so it can answer. After quit
    // it cannot, and after one report a second would add nothing.
    if (testing::Test::HasFailure() && !m_reported && !m_ended)
        report("The test failed");
}

nlohmann::json DrivenClient::send(const std::string& command)
{
    m_process.writeLine(command);
    // Answers are matched to commands by order alone, so each must be read before the next command
    // goes out.
    const auto line = m_process.readLine(secondsFromNow(ANSWER_SECONDS));
    if (!line)
        throw std::runtime_error("The client gave no answer to " + command);
    nlohmann::json answer = nlohmann::json::parse(*line);
    // An answer without "ok" counts as accepted, so only an explicit false throws.
    if (answer.value("ok", true) == false)
        throw std::runtime_error("The client refused " + command + ": " + answer.value("error", ""));
    return answer;
}

std::vector<DrivenClient::Node> DrivenClient::tree()
{
    std::vector<Node> nodes;
    const nlohmann::json answer = send("tree");
    for (const auto& node : answer.at("nodes"))
        nodes.push_back(nodeOf(node));
    return nodes;
}

std::vector<DrivenClient::Popup> DrivenClient::popups()
{
    std::vector<Popup> popups;
    const nlohmann::json answer = send("popups");
    for (const auto& popup : answer.at("popups")) {
        const auto& frame = popup.at("frame");
        popups.push_back({popup.at("symbol"), popup.at("layer"), frame.at(0), frame.at(1), frame.at(2), frame.at(3),
                          popup.at("takesTurns")});
    }
    return popups;
}

std::vector<std::string> DrivenClient::overlappingPopups()
{
    // Frames that meet by a pixel of rounding do not lie over each other.
    constexpr double TOUCH = 1;
    // Measures the common stretch on one axis. For spans of 100 starting at 0 and 98 it is 2 and
    // counts; starting at 99.5 it is 0.5 and does not.
    const auto across = [](double start, double length, double otherStart, double otherLength) {
        return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart) > TOUCH;
    };
    std::vector<std::string> overlapping;
    const auto shown = popups();
    // The inner loop stops before upper, so each pair is met once and no popup is compared with
    // itself. Frames overlap only if they do on both axes.
    for (auto upper = shown.begin(); upper != shown.end(); ++upper)
        for (auto lower = shown.begin(); lower != upper; ++lower)
            if (upper->takesTurns && lower->takesTurns && across(upper->x, upper->width, lower->x, lower->width) &&
                across(upper->y, upper->height, lower->y, lower->height))
                overlapping.push_back(lower->symbol + " and " + upper->symbol);
    return overlapping;
}

DrivenClient::Node DrivenClient::waitFor(const std::string& what, const std::function<bool(const Node&)>& condition)
{
    const auto deadline = secondsFromNow(WAIT_SECONDS);
    // The tree is read at least once. The node returned is a copy from that moment, and the client
    // may have moved on since.
    do {
        for (const Node& node : tree())
            if (condition(node))
                return node;
    } while (std::chrono::steady_clock::now() < deadline);
    report(what + " did not appear");
    throw std::runtime_error(what + " did not appear");
}

DrivenClient::Node DrivenClient::waitForPath(const std::string& path)
{
    return waitFor("The node " + path, [&](const Node& node) { return node.path == path; });
}

DrivenClient::Node DrivenClient::waitForText(const std::string& text)
{
    return waitFor("The text \"" + text + "\"", [&](const Node& node) { return node.text == text; });
}

bool DrivenClient::shows(const std::string& path)
{
    const auto nodes = tree();
    return std::ranges::any_of(nodes, [&](const Node& node) { return node.path == path; });
}

void DrivenClient::click(const std::string& path)
{
    // Stays outside the try because a failed wait has already reported; only a click that the
    // client refuses is reported below.
    waitForPath(path);
    try {
        send("click " + path);
    } catch (const std::exception& error) {
        report(error.what());
        throw;
    }
}

void DrivenClient::clickUntil(const std::string& path, const std::string& effect)
{
    const auto deadline = secondsFromNow(WAIT_SECONDS);
    while (std::chrono::steady_clock::now() < deadline) {
        // The effect and the button are sought in the same tree, effect first, so nothing is
        // pressed once the effect shows. A button that is absent for now only means another look.
        const auto nodes = tree();
        if (std::ranges::any_of(nodes, [&](const Node& node) { return node.path == effect; }))
            return;
        const auto button = std::ranges::find(nodes, path, &Node::path);
        if (button == nodes.end())
            continue;
        // Presses at the centre seen in this tree, by position and not by path.
        const std::string point = std::to_string(button->centerX()) + " " + std::to_string(button->centerY());
        send("press " + point);
        send("release " + point);
    }
    report(effect + " did not follow a click on " + path);
    throw std::runtime_error(effect + " did not follow a click on " + path);
}

void DrivenClient::typeInto(const std::string& path, const std::string& text)
{
    constexpr int ATTEMPTS = 50;
    // Each attempt clicks and types anew, then reads the tree to see whether the text arrived.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        click(path);
        type(text);
        // The prefix also accepts a node below the field, but the text must match exactly.
        for (const Node& node : tree())
            if (node.path.starts_with(path) && node.text == text)
                return;
    }
    throw std::runtime_error("The field " + path + " took no text");
}

void DrivenClient::drag(const std::string& path, double toX, double toY, int steps)
{
    const Node node = waitForPath(path);
    // Goes the given share of the way from the node's centre to the target. From 100 to 200 in 4
    // steps, the moves are at 125, 150, 175 and 200.
    const auto at = [&](double share) {
        return std::to_string(node.centerX() + (toX - node.centerX()) * share) + " " +
               std::to_string(node.centerY() + (toY - node.centerY()) * share);
    };
    send("press " + at(0));
    // The cast matters: whole-number division would give 0 for every step but the last.
    for (int step = 1; step <= steps; ++step)
        send("move " + at(static_cast<double>(step) / steps));
    send("release " + at(1));
}

std::vector<std::string> DrivenClient::errors()
{
    return send("errors").at("errors");
}

int DrivenClient::quit()
{
    send("quit");
    // Set only after the command was accepted, so a refused quit can still be reported, and before
    // the wait, so the destructor asks nothing of a client that is ending.
    m_ended = true;
    const auto exitCode = m_process.wait(secondsFromNow(ANSWER_SECONDS));
    if (!exitCode)
        throw std::runtime_error("The client did not end");
    return *exitCode;
}

void DrivenClient::report(const std::string& reason)
{
    // Set before the attempt, so that a report that fails is not tried again by the destructor.
    m_reported = true;
    // Exceptions from send stop here: callers are about to throw their own, and the destructor
    // must not let one out.
    try {
        std::cerr << reason << ". The client shows:\n" << send("tree").dump(2) << '\n';
        const std::string file = screenshotPath();
        send("shot " + file);
        std::cerr << "Its screenshot is " << file << '\n';
    } catch (const std::exception& error) {
        std::cerr << reason << ", and the client cannot show what it has: " << error.what() << '\n';
    }
}

} // namespace support
