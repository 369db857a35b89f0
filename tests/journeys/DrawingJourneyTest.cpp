#include "journeys/PlayerGold.h"
#include "runtime/paint/Surface.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;

/// A turn long enough for every tool, and no level or daily gift to come between.
constexpr auto LONG_TURN = R"(
[levels]
first_xp = 10000
[daily]
tickets = 0
gold = 0
[new_player]
gold = 1200
[times]
choose = 30.0
draw = 120.0
hint_advice = 1000.0
)";

constexpr auto BAR = "bottonBar.drawingBar.";
constexpr auto GOLD = "gold.addgoldLabel.text";

struct DrawingJourney : testing::Test {
    DrivenClient player(const std::string& name)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name});
    }

    support::ServerProcess m_server{LONG_TURN};
};

void waitForGold(DrivenClient& client, const std::string& gold)
{
    client.waitFor(fmt::format("{} reading {}", GOLD, gold),
                   [&](const Node& node) { return node.path == GOLD && node.text == gold; });
}

/// A drag at a hand's pace: a stencil follows the pointer from frame to frame, so a drag within one frame places
/// nothing.
void slowDrag(DrivenClient& client, double fromX, double fromY, double toX, double toY)
{
    constexpr int STEPS = 12;
    const auto at = [&](int step) {
        const double share = static_cast<double>(step) / STEPS;
        return std::to_string(fromX + (toX - fromX) * share) + " " + std::to_string(fromY + (toY - fromY) * share);
    };
    client.send("press " + at(0));
    for (int step = 1; step <= STEPS; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        client.send("move " + at(step));
    }
    client.send("release " + at(STEPS));
}

std::shared_ptr<runtime::Surface> shot(DrivenClient& client, const std::string& file)
{
    client.send("shot " + file);
    std::ifstream png(file, std::ios::binary);
    return runtime::Surface::decode(std::string{std::istreambuf_iterator<char>(png), {}},
                                    {.bytes = 64 << 20, .side = runtime::Surface::MAX_SIDE});
}

/// The canvas below its title bar and left of the clock.
struct Area {
    int left, top, right, bottom;
};

int differing(const runtime::Surface& one, const runtime::Surface& other, const Area& area)
{
    const auto channel = [](runtime::Argb pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const runtime::Argb a = one.pixel(x, y);
            const runtime::Argb b = other.pixel(x, y);
            for (const int shift : {0, 8, 16})
                if (std::abs(channel(a, shift) - channel(b, shift)) > 48) {
                    ++count;
                    break;
                }
        }
    return count;
}

/// Pixels close to a colour.
int near(const runtime::Surface& picture, const Area& area, runtime::Argb color)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const runtime::Argb pixel = picture.pixel(x, y);
            int distance = 0;
            for (const int shift : {0, 8, 16})
                distance +=
                    std::abs(static_cast<int>((pixel >> shift) & 0xff) - static_cast<int>((color >> shift) & 0xff));
            if (distance < 60)
                ++count;
        }
    return count;
}

int notWhite(const runtime::Surface& picture, const Area& area)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if ((picture.pixel(x, y) & 0xffffff) < 0xf0f0f0)
                ++count;
    return count;
}

/// How far the guesser's canvas stays from the drawer's picture, once it has caught up or given a few seconds.
int apartFromGuesser(const runtime::Surface& drawn, DrivenClient& guesser, const Area& area)
{
    int apart = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        apart = differing(drawn, *shot(guesser, testing::TempDir() + "tools-journey-guesser.png"), area);
        if (apart < 400)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return apart;
}

TEST_F(DrawingJourney, TheDrawerBuysAndUsesEachToolAndTheGuesserSeesTheSamePicture)
{
    DrivenClient annabel = player("Annabel");
    DrivenClient bruno = player("Bruno");
    support::enterFirstRoom(annabel, "Annabel");
    support::enterFirstRoom(bruno, "Bruno");
    DrivenClient* drawer = nullptr;
    const auto deadline = support::secondsFromNow(30);
    while (!drawer && std::chrono::steady_clock::now() < deadline)
        for (DrivenClient* client : {&annabel, &bruno})
            if (client->shows("easyBtn"))
                drawer = client;
    ASSERT_TRUE(drawer) << "nobody was offered the words";
    DrivenClient& guesser = drawer == &annabel ? bruno : annabel;
    drawer->click("easyBtn");
    guesser.click("continueBtn");
    const std::string bar = BAR;
    drawer->waitForPath(bar + "penTool_toggle");
    const Node canvas = drawer->waitForPath("drawingArea");
    // The title bar names the lobby room played in, as the lobby describes it.
    for (DrivenClient* client : {drawer, &guesser})
        EXPECT_EQ(client->waitForPath("drawingArea.roomName_label.text").text, "Classroom");
    const Area area{static_cast<int>(canvas.x) + 20, static_cast<int>(canvas.y) + 140,
                    static_cast<int>(canvas.x + canvas.width) - 140, static_cast<int>(canvas.y + canvas.height) - 20};

    // Each list is the server's catalogue in its order; a row bought is chosen at once and its icon shows on the bar.
    drawer->click(bar + "penTool_toggle");
    drawer->click("slot_2.buyBtn");
    waitForGold(*drawer, "800");
    drawer->waitFor("the pencil on the pen's icon",
                    [&](const Node& node) { return node.path == bar + "penTool_toggle.toolIcon" && node.frame == 2; });
    slowDrag(*drawer, canvas.x + 120, canvas.y + 200, canvas.x + 400, canvas.y + 300);

    drawer->click(bar + "bgTool_toggle");
    drawer->click("slot_2.buyBtn");
    waitForGold(*drawer, "500");

    drawer->click(bar + "shapeTool_toggle");
    drawer->click("slot_1.buyBtn");
    waitForGold(*drawer, "350");
    slowDrag(*drawer, canvas.x + 300, canvas.y + 320, canvas.x + 420, canvas.y + 440);

    // The eraser turns size and colour off until the pen comes back, which opens its list again.
    drawer->click(bar + "eraserTool_toggle");
    slowDrag(*drawer, canvas.x + 200, canvas.y + 150, canvas.x + 200, canvas.y + 400);
    drawer->click(bar + "penTool_toggle");
    drawer->click("slot_1");
    // A set of colours bought in the match is a palette at once.
    drawer->click(bar + "colorTool_toggle");
    drawer->click("colorSelect_single.addColor_btn");
    drawer->click("slot_1.buyBtn");
    waitForGold(*drawer, "150");
    drawer->click("colorSelect_comp.palettes.p1.colorSquare_4");
    slowDrag(*drawer, canvas.x + 500, canvas.y + 200, canvas.x + 560, canvas.y + 420);

    const auto drawn = shot(*drawer, testing::TempDir() + "tools-journey-drawer.png");
    EXPECT_GT(notWhite(*drawn, area), 20000) << "the notebook, the strokes and the circle";
    EXPECT_GT(near(*drawn, area, 0x1E78F0), 300) << "the last stroke in the blue of the set bought";
    // The guesser replays at the drawer's pace: the picture comes together within seconds.
    EXPECT_LT(apartFromGuesser(*drawn, guesser, area), 400)
        << "pixels of the canvas that differ between the drawer and the guesser";

    // A player who comes in now sees the whole picture at once, background and stencil too.
    DrivenClient cecile = player("Cecile");
    support::enterFirstRoom(cecile, "Cecile");
    cecile.click("joinBtn");
    cecile.waitForPath("bottonBar.guessingBar.wordHint.buyBtn");
    EXPECT_LT(apartFromGuesser(*drawn, cecile, area), 400)
        << "pixels of the canvas that differ between the drawer and the late joiner";

    // Clearing takes every stroke and stencil off both canvases; the background stays.
    drawer->click(bar + "resetBtn");
    const auto cleared = shot(*drawer, testing::TempDir() + "tools-journey-drawer.png");
    EXPECT_EQ(near(*cleared, area, 0x1E78F0), 0) << "a stroke outlived the clear";
    EXPECT_GT(notWhite(*cleared, area), 10000) << "the notebook went with the drawing";
    EXPECT_LT(apartFromGuesser(*cleared, guesser, area), 400)
        << "pixels of the canvas that differ between the drawer and the guesser after the clear";

    EXPECT_EQ(support::goldInDatabase(m_server.database(), drawer == &annabel ? "Annabel" : "Bruno"), 150);
    for (DrivenClient* client : {&annabel, &bruno, &cecile}) {
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        EXPECT_EQ(client->quit(), 0);
    }
}

} // namespace
