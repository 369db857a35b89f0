/*
 * Feeds a mixer short runs of known samples and checks the numbers that come out. One mixer lasts
 * for a whole test, so each buffer pulled carries on where the one before ended, and the order of
 * plays and pulls matters. Without a device, the scheduler's clock takes the place of the pulls.
 */
#include "runtime/sound/Mixer.h"

#include <gmock/gmock.h>

using namespace runtime;
using testing::ElementsAre;

namespace {

class MixerTest : public testing::Test, public Object {
protected:
    MixerTest() { m_mixer.setAudible(true); }

    std::shared_ptr<SoundChannel> play(Sound::Samples samples, double volume = 1, int times = 1)
    {
        return m_mixer.play(std::make_shared<Sound>("beep", std::move(samples)), volume, times);
    }

    Sound::Samples next(std::size_t count)
    {
        Sound::Samples buffer(count);
        m_mixer.mix(buffer);
        return buffer;
    }

    Mixer m_mixer;
};

TEST_F(MixerTest, AddsOverlappingSoundsAndTurnsDownWhatWouldClip)
{
    play({100, 30'000, 300});
    play({40, 20'000}, 0.5, 2);
    const auto mixed = next(5);
    // The plain sums are 100 + 20 = 120, 30,000 + 10,000 = 40,000, 300 + 20 = 320 (the second
    // sound's repeat) and 10,000. The samples after the peak must come out below their sums, as
    // the turned-down level lasts beyond the loud sample itself.
    EXPECT_THAT(mixed, ElementsAre(120, testing::_, testing::Lt(320), testing::Lt(10'000), 0));
    EXPECT_NEAR(mixed[1], 29'195, 1) << "-1 dBFS, not 40,000 wrapped or cut flat";

    // A steady sound after the loud moment comes back to its own level within 50 ms.
    play(Sound::Samples(Sound::SAMPLE_RATE / 10, 1000));
    EXPECT_EQ(next(Sound::SAMPLE_RATE / 10).back(), 1000);
}

TEST_F(MixerTest, ALoopGlidesToANewVolumeAndFadesWhenStopped)
{
    const auto channel = play({1000}, 0, Sound::FOREVER);
    EXPECT_EQ(next(500).back(), 0);

    channel->setVolume(1);
    const auto rising = next(500);
    // A jump to the new volume would give 1000 in the first sample.
    EXPECT_LT(rising.front(), 10);
    EXPECT_EQ(rising.back(), 1000);

    channel->stop();
    const auto falling = next(500);
    EXPECT_GT(falling.front(), 990);
    EXPECT_EQ(falling.back(), 0);
    EXPECT_TRUE(m_mixer.playing().empty());
}

TEST_F(MixerTest, CompletesByTheClockWithoutADeviceUnlessStopped)
{
    m_mixer.setAudible(false);
    const Sound::Samples second(Sound::SAMPLE_RATE);
    int completed = 0;
    const auto stopped = play(second);
    stopped->addListener(Event::COMPLETE, this, [&] { ++completed; });
    stopped->stop();
    play(second, 1, 2)->addListener(Event::COMPLETE, this, [&] { ++completed; });

    Scheduler::instance().advance(1999);
    // Two plays of one second end at 2000 ms; the stopped sound has already left.
    EXPECT_EQ(m_mixer.playing().size(), 1U);
    Scheduler::instance().advance(1);
    EXPECT_TRUE(m_mixer.playing().empty());
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(m_mixer.played(), ElementsAre("beep", "beep"));
}

TEST(SoundTest, AnUnknownNameRaisesAnError)
{
    EXPECT_THROW(Sound::embedded("no_such_sound"), std::runtime_error);
    EXPECT_THROW(Sound::embedded("../alarm"), std::invalid_argument);
}

} // namespace
