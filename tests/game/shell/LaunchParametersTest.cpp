/*
 * Feeds lists of launch pairs to LaunchParameters::read and checks which of them reach
 * extraParameters and when they mark the player as a guest.
 */
#include "game/LaunchParameters.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(LaunchParametersTest, CopiesTheQueryOnlyWhenTheRefererHasOne)
{
    const auto read = [](runtime::TextPairs launch) { return LaunchParameters::read(launch); };
    const auto copied = read({{"http_referer", "https://portal.example/play?room=4"},
                              {"querystring_guest", "1"},
                              {"querystring_", "empty"},
                              {"querystring_partnerId", "p7"},
                              {"fb_access_token", "secret"}});
    // The prefix is cut from each key, so a bare "querystring_" is kept under the empty key, while
    // fb_access_token lacks the prefix and is left out.
    EXPECT_EQ(copied.extraParameters, (runtime::Record{{"", "empty"}, {"guest", "1"}, {"partnerId", "p7"}}));
    EXPECT_TRUE(copied.isGuest);

    const auto withoutQuery = read({{"http_referer", "https://portal.example/play"}, {"querystring_guest", "1"}});
    EXPECT_TRUE(withoutQuery.extraParameters.empty());
    EXPECT_FALSE(withoutQuery.isGuest);
    EXPECT_FALSE(read({{"querystring_guest", "1"}}).isGuest) << "no referer at all";
    EXPECT_FALSE(read({{"http_referer", "?"}, {"querystring_guest", "yes"}}).isGuest);
}

} // namespace
} // namespace game
