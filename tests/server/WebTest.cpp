/*
 * Checks how a request's target and form body become a decoded path and parameters, and which
 * targets are refused.
 */
#include "server/host/Web.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using Method = WebRequest::Method;

TEST(WebRequest, DecodesPathQueryAndForm)
{
    // The form's q=c replaces the query's "a b", the empty part between the ampersands vanishes,
    // and flag gets an empty value.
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

} // namespace
} // namespace server
