#include "support/DrivenClient.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using support::ChildProcess;
using support::DrivenClient;
using testing::IsEmpty;

TEST(ClientTest, OpensOnItsTitleAndKeepsItCentredThroughResizes)
{
    DrivenClient client;
    const DrivenClient::Node opened = client.waitForText("Plumaroo");
    EXPECT_DOUBLE_EQ(opened.centerY(), 768 / 2);

    client.resize(640, 900);
    const DrivenClient::Node resized = client.waitForText("Plumaroo");
    EXPECT_DOUBLE_EQ(resized.centerX(), 320);
    EXPECT_DOUBLE_EQ(resized.centerY(), 450);

    // Input of every kind takes its road through the window to the stage without raising anything.
    client.drag("title", 10, 10);
    client.type("hello, wörld");
    client.key("Ctrl+A");
    client.key("Backspace");

    const std::string file = testing::TempDir() + "client-shot.png";
    client.send("shot " + file);
    std::ifstream shot(file, std::ios::binary);
    std::string header(8, '\0');
    shot.read(header.data(), 8);
    EXPECT_EQ(header.substr(1, 3), "PNG");

    EXPECT_EQ(client.send("sounds"), nlohmann::json::parse(R"({"playing": [], "played": []})"));
    EXPECT_THAT(client.errors(), IsEmpty());
    EXPECT_EQ(client.quit(), 0);
}

TEST(ClientTest, RefusesWhatItCannotDoAndGoesOn)
{
    DrivenClient client;
    client.waitForText("Plumaroo");
    for (const std::string command : {"press 1", "move a b", "key NoSuchKey", "resize 0 10", "dance"})
        EXPECT_THROW(client.send(command), std::runtime_error) << command;
    EXPECT_THAT(client.errors(), IsEmpty());
    EXPECT_EQ(client.quit(), 0);
}

TEST(ClientTest, ABadOptionGetsOneLineNamingItAndAFailingExit)
{
    for (const std::string program : {"plumaroo", "plumaroo-driver"}) {
        for (const std::string option : {"--colour=blue", "--server=ftp://nowhere", "--param=novalue"}) {
            ChildProcess process({ChildProcess::besideTests(program), option}, true);
            const auto deadline = support::secondsFromNow(30);
            const auto line = process.readLine(deadline);
            ASSERT_TRUE(line) << program << " " << option;
            EXPECT_THAT(*line, testing::StartsWith(program + ": ")) << option;
            EXPECT_THAT(*line, testing::HasSubstr(option.substr(2, option.find('=') - 2))) << program;
            EXPECT_FALSE(process.readLine(deadline)) << program << " " << option;
            EXPECT_NE(process.wait(deadline), 0) << program << " " << option;
        }
    }
}

} // namespace
