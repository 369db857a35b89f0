/*
 * Runs the gallery program as a child process and checks its output lines, exit code and the
 * pictures it writes. One helper collects a run, another decodes a picture, and the test uses them
 * to list symbols, paint two of them and ask for an unknown one.
 */
#include "runtime/paint/Surface.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using support::ChildProcess;
using testing::HasSubstr;

struct Run {
    std::vector<std::string> lines;
    std::optional<int> exitCode;
};

Run gallery(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), ChildProcess::besideTests("plumaroo-gallery"));
    ChildProcess process(arguments, true);
    Run run;
    // One deadline covers both reading the output and waiting for the exit.
    const auto deadline = support::secondsFromNow(60);
    // Qt's notes about standard paths are left out, as the test counts the lines of a failed run.
    while (const auto line = process.readLine(deadline))
        if (!line->starts_with("QStandardPaths:"))
            run.lines.push_back(*line);
    run.exitCode = process.wait(deadline);
    return run;
}

std::shared_ptr<runtime::Surface> picture(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return runtime::Surface::decode(std::string{std::istreambuf_iterator<char>(file), {}},
                                    {.bytes = 256 << 20, .side = runtime::Surface::MAX_SIDE});
}

TEST(Gallery, ListsTheSymbolsAndPaintsEachStateBesideTheOthers)
{
    const auto listed = gallery({"--list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_THAT(listed.lines, testing::IsSupersetOf({"kitDialog", "kitToggle", "Background", "version"}));

    std::string folder = testing::TempDir() + "gallery-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable string and leaves the real name in
    // it.
    ASSERT_TRUE(mkdtemp(folder.data()));
    EXPECT_EQ(gallery({"--scale", "1", folder, "kitToggle", "kitButtonGo"}).exitCode, 0);
    const auto toggle = picture(folder + "/kitToggle.png");
    const auto button = picture(folder + "/kitButtonGo.png");
    EXPECT_GT(toggle->width(), 8 * 60) << "eight states of a 60 wide toggle";
    // Between 880 and 1100 pixels: four states of 220 and their gaps fit, a fifth does not.
    EXPECT_GT(button->width(), 4 * 220);
    EXPECT_LT(button->width(), 5 * 220);
    // The contact sheet must have room for both pictures one above the other.
    EXPECT_GT(picture(folder + "/contact.png")->height(), toggle->height() + button->height());
    std::filesystem::remove_all(folder);

    const auto unknown = gallery({folder, "noSuchSymbol"});
    EXPECT_NE(unknown.exitCode, 0);
    // The folder is already gone, yet the one line printed must be about the symbol.
    ASSERT_EQ(unknown.lines.size(), 1u);
    EXPECT_THAT(unknown.lines.front(), HasSubstr(R"(symbol "noSuchSymbol")"));
}

} // namespace
