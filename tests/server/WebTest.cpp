#include "server/host/Web.h"
#include "server/host/Server.h"
#include "server/host/WebRoot.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace server {
namespace {

using Method = WebRequest::Method;

TEST(WebRequest, DecodesPathQueryAndForm)
{
    const auto request = WebRequest::parse(Method::Post, "/me%2Ffriends?fields=id%2Cname&q=a+b&&flag", "score=12&q=c");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->path, "/me/friends");
    EXPECT_EQ(request->parameters, (protocol::Pairs{{"fields", "id,name"}, {"flag", ""}, {"q", "c"}, {"score", "12"}}));
    EXPECT_EQ(request->parameter("none"), "");
}

TEST(WebRequest, RefusesMalformedEscapesAndText)
{
    for (const char* target : {"/a%2", "/a%zz", "/?x=%ff", "/?%c3%28=1", "/%ed%a0%80"})
        EXPECT_FALSE(WebRequest::parse(Method::Get, target, "")) << target;
    EXPECT_TRUE(WebRequest::parse(Method::Get, "/%C3%A9%E2%9C%93%F0%9F%8E%A8", ""));
}

WebResponse get(const WebRoot& root, const std::string& path)
{
    return root.answer(*WebRequest::parse(Method::Get, path, ""));
}

TEST(WebRoot, ServesThePicturesOfItsFolderAndNothingOutsideIt)
{
    const std::filesystem::path folder = testing::TempDir() + "web-root";
    std::filesystem::create_directories(folder / "web/actions/brag");
    std::ofstream(folder / "web/actions/brag/cup.jpg", std::ios::binary) << std::string("\xff\xd8\0jpeg", 7);
    std::ofstream(folder / "secret.jpg") << "secret";
    std::ofstream(folder / "web/actions/notes.txt") << "notes";
    const WebRoot root((folder / "web").string());

    const auto cup = get(root, "/actions/brag/cup.jpg");
    EXPECT_EQ(cup.status, 200);
    EXPECT_EQ(cup.contentType, "image/jpeg");
    EXPECT_EQ(cup.body, std::string("\xff\xd8\0jpeg", 7));
    for (const char* path : {"/actions/brag/none.jpg", "/actions/../secret.jpg", "/actions/%2E%2E/secret.jpg",
                             "/actions//brag/cup.jpg", "/actions/notes.txt", "/brag/cup.jpg", "/actions/brag"})
        EXPECT_EQ(get(root, path).status, 404) << path;
    EXPECT_EQ(get(root, "/actions/win/game_set/game_set.html").status, 200);
}

TEST(WebRoot, HasThePictureOfAWinnersPost)
{
    const WebRoot root(Server::defaultShareFolder() + "/web");
    const auto picture = get(root, "/actions/brag/warn2.jpg");
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/jpeg");
    EXPECT_THAT(picture.body, testing::StartsWith("\xff\xd8"));
}

} // namespace
} // namespace server
