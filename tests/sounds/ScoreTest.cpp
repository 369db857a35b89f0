/*
 * Synthesises short scores from text and checks the samples and the error messages, then checks a
 * sound built into the program.
 */
#include "sounds/Score.h"

#include <gmock/gmock.h>
#include <sstream>

namespace {

runtime::Sound::Samples play(const std::string& text)
{
    std::istringstream score(text);
    return tools::synthesise(score, "tune");
}

TEST(Score, ALoopHasItsWrittenLengthAndPitchAndNoStepAtTheSeam)
{
    const auto samples = play("tempo 60\nloop\npad 0.3 A#2");
    ASSERT_EQ(std::ssize(samples), runtime::Sound::SAMPLE_RATE);
    EXPECT_NEAR(samples.front(), samples.back(), 300);
    // Counts rises through zero in the second half, half a second long. A#2 is 116.54 Hz, so about
    // 58.27 are due and 58 or 59 pass.
    int periods = 0;
    for (std::size_t i = samples.size() / 2; i < samples.size(); ++i)
        periods += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    EXPECT_NEAR(periods, 116.54 / 2, 1);
}

TEST(Score, AFaultNamesItsLine)
{
    for (const std::string line : {"kazoo 1 C4", "bell 1 H4", "bell C4", "bell 1 C4:0", "bell 1 C4:1e9", "tempo", ""})
        EXPECT_THAT([&] { play("# A tune.\n" + line + "\n"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune:2: ")))
            << line;
}

TEST(Score, TheButtonSoundIsBakedShortAndAudible)
{
    const auto sound = runtime::Sound::embedded("button_default_sound");
    EXPECT_LT(sound->duration(), 300);
    EXPECT_GT(std::ranges::max(sound->samples()), 3000);
}

} // namespace
