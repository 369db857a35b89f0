/*
 * Checks that recipientsIn yields the ids as strings whether they come as a list of numbers, of
 * quoted strings or of both, or as one bare id, and yields none for empty input.
 */
#include "providers/social/AppRequests.h"

#include <gmock/gmock.h>

namespace providers::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AppRequests, ReadsRecipientsInEveryFormTheyCome)
{
    EXPECT_THAT(AppRequests::recipientsIn("[100001,100002]"), ElementsAre("100001", "100002"));
    EXPECT_THAT(AppRequests::recipientsIn(R"([ "100001" , 100002 ])"), ElementsAre("100001", "100002"));
    EXPECT_THAT(AppRequests::recipientsIn("100003"), ElementsAre("100003"));
    EXPECT_THAT(AppRequests::recipientsIn(""), IsEmpty());
    EXPECT_THAT(AppRequests::recipientsIn("[]"), IsEmpty());
}

} // namespace
} // namespace providers::social
