/*
 * Starts the client as a process of its own and checks it from outside: commands go in as text,
 * and what the stage shows comes back as nodes with a path, a position and a size. Screenshots go
 * to files and are judged by their pixel size alone. The first three tests end by asking for an
 * exit code of 0, while the last one starts both programs with options they must refuse.
 */
#include "support/DrivenClient.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using support::ChildProcess;
using support::DrivenClient;
using testing::IsEmpty;

/// The width and height that a PNG file's header gives.
std::pair<int, int> sizeOfPng(const std::string& file)
{
    // A PNG holds its width at byte 16 and its height at byte 20, behind the signature and the
    // first chunk's length and type, so 24 bytes are enough. A file that cannot be read leaves the
    // zeros and gives 0 by 0.
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // The numbers are big-endian: the bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    const auto number = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {number(16), number(20)};
}

TEST(ClientTest, OpensOnItsLoadingViewAndKeepsItFittedThroughResizes)
{
    DrivenClient client;
    const DrivenClient::Node opened = client.waitForPath("loadingView");
    EXPECT_DOUBLE_EQ(opened.centerY(), 768 / 2);

    client.resize(640, 900);
    const DrivenClient::Node resized = client.waitFor("the loading view at the window's height", [](const auto& node) {
        return node.path == "loadingView" && node.height == 900;
    });
    EXPECT_DOUBLE_EQ(resized.centerX(), 320);
    EXPECT_DOUBLE_EQ(resized.centerY(), 450);

    // Input of every kind takes its road through the window to the stage without raising anything.
    client.drag("loadingView.logo", 10, 10);
    client.type("hello, wörld");
    client.key("Ctrl+A");
    client.key("Backspace");

    const std::string file = testing::TempDir() + "client-shot.png";
    client.send("shot " + file);
    EXPECT_EQ(sizeOfPng(file), std::pair(640, 900));

    EXPECT_EQ(client.send("sounds"), nlohmann::json::parse(R"({"playing": [], "played": []})"));
    EXPECT_THAT(client.errors(), IsEmpty());
    EXPECT_EQ(client.quit(), 0);
}

TEST(ClientTest, IsSharpOnADenseScreenWhereItsCoordinatesStayWindowPixels)
{
    // Qt takes the scale from the environment at start, so it is set around the constructor only
    // and does not reach clients started later.
    setenv("QT_SCALE_FACTOR", "2", 1);
    DrivenClient client;
    unsetenv("QT_SCALE_FACTOR");
    const DrivenClient::Node loading = client.waitForPath("loadingView");
    EXPECT_DOUBLE_EQ(loading.height, 768);
    const std::string file = testing::TempDir() + "dense-shot.png";
    client.send("shot " + file);
    // The stage still counts 768 high, but the picture has two pixels for each of them: 768 * 2 =
    // 1536.
    EXPECT_EQ(sizeOfPng(file), std::pair(2048, 1536));
    EXPECT_EQ(client.quit(), 0);
}

TEST(ClientTest, RefusesWhatItCannotDoAndGoesOn)
{
    DrivenClient client;
    client.waitForPath("loadingView");
    for (const std::string command : {"press 1", "move a b", "key NoSuchKey", "resize 0 10", "dance"})
        EXPECT_THROW(client.send(command), std::runtime_error) << command;
    EXPECT_THAT(client.errors(), IsEmpty());
    EXPECT_EQ(client.quit(), 0);
}

TEST(ClientTest, ABadOptionGetsOneLineNamingItAndAFailingExit)
{
    for (const std::string program : {"plumaroo", "plumaroo-driver"}) {
        for (const std::string option :
             {"--colour=blue", "--server=ftp://nowhere", "--param=novalue", "--profile=/etc/hostname"}) {
            ChildProcess process({ChildProcess::besideTests(program), option}, true);
            const auto deadline = support::secondsFromNow(30);
            const auto line = process.readLine(deadline);
            ASSERT_TRUE(line) << program << " " << option;
            EXPECT_THAT(*line, testing::StartsWith(program + ": ")) << option;
            // The option's bare name must appear: in "--colour=blue" the equals sign is at 8, so
            // six characters from 2 give "colour".
            EXPECT_THAT(*line, testing::HasSubstr(option.substr(2, option.find('=') - 2))) << program;
            EXPECT_FALSE(process.readLine(deadline)) << program << " " << option;
            EXPECT_NE(process.wait(deadline), 0) << program << " " << option;
        }
    }
}

} // namespace
