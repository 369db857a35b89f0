/*
 * Checks the pictures that the web server hands out, once over HTTP and once on a WebRoot alone.
 * The first test gathers picture paths from the game's sources and fetches each from a live
 * server. The second builds a small folder, lets a WebRoot read it, and asks for paths directly,
 * with no server between.
 */
#include "LiveServer.h"

#include "runtime/services/Request.h"
#include "server/host/WebRoot.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace server {
namespace {

namespace fs = std::filesystem;

/// Every picture below /actions/ that the game's code names, as the social posts that show it do.
std::vector<std::string> picturesThatPostsName()
{
    // The first group is the path without its quotes. The closing quote must follow the extension
    // directly, so a literal with a query after the picture is passed over.
    const std::regex named(R"re("(/actions/[^"?]+\.(?:jpg|png))")re");
    std::vector<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLUMAROO_SOURCE_DIR) / "src/game")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        // The matches point into this string, so it has to outlive the loop below.
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match)
            pictures.push_back((*match)[1].str());
    }
    return pictures;
}

struct WebPictures : LiveServer {
    runtime::Response fetch(const std::string& path)
    {
        // The answer comes through a callback that writes to this local, so the function must not
        // return before the wait is over.
        std::optional<runtime::Response> response;
        runtime::fetch(m_url + path, [&](const runtime::Response& answer) { response = answer; });
        waitUntil([&] { return response.has_value(); });
        return *response;
    }
};

TEST_F(WebPictures, EveryPictureThatAPostNamesIsServed)
{
    startServer();
    const auto pictures = picturesThatPostsName();
    // Guards the loop below, which would pass without a check if the scan found nothing.
    EXPECT_THAT(pictures, testing::IsSupersetOf({"/actions/brag/levelup.jpg", "/actions/brag/warn2.jpg"}));
    for (const auto& picture : pictures) {
        const auto response = fetch(picture);
        EXPECT_EQ(response.status, 200) << picture;
        // Compares the first bytes with the signature of the format, so a page sent with status
        // 200 does not count as a picture.
        const auto magic = picture.ends_with(".png") ? std::string_view("\x89PNG") : std::string_view("\xFF\xD8\xFF");
        EXPECT_TRUE(response.body.starts_with(magic)) << picture;
    }
    EXPECT_EQ(fetch("/actions/brag/nothing.jpg").status, 404);
}

TEST(WebRoot, ServesOnlyThePicturesReadFromItsFolder)
{
    const auto folder = fs::path(testing::TempDir()) / "plumaroo-web-root";
    // Clears what an interrupted earlier run may have left, which the root would read too.
    fs::remove_all(folder);
    fs::create_directories(folder / "actions/brag");
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    write("actions/brag/cup.jpg", "\xFF\xD8\xFF jpeg");
    write("actions/star.png", "\x89PNG png");
    write("actions/notes.txt", "not a picture");
    // Must come after the three writes above and before that of later.jpg, which is there to be
    // missed.
    const WebRoot root(folder.string());
    const auto get = [&](const std::string& path) { return root.answer({.path = path}); };

    const auto cup = get("/actions/brag/cup.jpg");
    EXPECT_EQ(cup.status, 200);
    EXPECT_EQ(cup.contentType, "image/jpeg");
    EXPECT_EQ(cup.body, "\xFF\xD8\xFF jpeg");
    EXPECT_EQ(get("/actions/star.png").contentType, "image/png");
    // Only what was read at the start: no other file, no path that climbs out, nothing that came later.
    write("actions/brag/later.jpg", "\xFF\xD8\xFF");
    // The second path would lead to star.png, which is served under its plain path, if the dots
    // were resolved.
    for (const auto* path : {"/actions/notes.txt", "/actions/brag/../star.png", "/actions/brag/later.jpg", "/cup.jpg"})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_EQ(root.answer({.method = WebRequest::Method::Post, .path = "/actions/star.png"}).status, 405);

    // Without its folder the root still answers its pages.
    const WebRoot bare((folder / "none").string());
    EXPECT_EQ(bare.answer({.path = "/"}).status, 200);
    EXPECT_EQ(bare.answer({.path = "/actions/star.png"}).status, 404);
    fs::remove_all(folder);
}

} // namespace
} // namespace server
