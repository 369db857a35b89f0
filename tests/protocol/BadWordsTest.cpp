/*
 * Checks filterBadWords from both sides: the disguises it has to see through, and the texts it has
 * to return byte for byte.
 */
#include "protocol/BadWords.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

TEST(BadWords, DisguisedWordsAreReplaced)
{
    // Once a text holds a bad word, its spacing changes too: the last case turns "é è" into "éè".
    for (const auto& [typed, sent] : std::vector<std::pair<std::string, std::string>>{
             {"oh  CRAP", "oh ****"},
             {"c r a p shoot", "**** shoot"},
             {"c.r.a.p", "****"},
             {"well.damn", "****"},
             {"b00b a$$ azz", "**** **** ****"},
             {"f€ck", "****"},
             {"pissed bigjackass", "**** ****"},
             {"é è ok damn ", "éè ok **** "},
         })
        EXPECT_EQ(filterBadWords(typed), sent);
    // Without a replacement the word goes together with one of its spaces.
    EXPECT_EQ(filterBadWords("a damn cat", std::nullopt), "a cat");
}

TEST(BadWords, CleanTextsComeBackUntouched)
{
    for (const char* text : {"", " a  b  c ", "class peacock grape", "Scunthorpe", "d!ck", "größe\t🦘"})
        EXPECT_EQ(filterBadWords(text), text);
}

} // namespace
} // namespace protocol
