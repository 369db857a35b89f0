/*
 * Turns a text score into 16-bit samples. One Recording takes the lines in order, and each either
 * changes a setting or mixes a track into a shared sum. Every track starts at time 0, so tracks on
 * separate lines sound together. A tempo holds for the tracks below it, while a loop line may
 * stand anywhere, since it matters only when the sum is finished.
 */
#include "sounds/Score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <numbers>
#include <sstream>

namespace tools {

namespace {

constexpr double RATE = runtime::Sound::SAMPLE_RATE;
constexpr double LONGEST_SECONDS = 300;
/// Every note fades out over this long after its end, or it would click.
constexpr double RELEASE_SECONDS = 0.06;

// The harmonics are the strengths of one to four times the pitch. The attack is a straight rise
// from silence, and the decay is exponential: at 6 per second, a note falls to about 5% after half
// a second.
struct Instrument {
    std::array<double, 4> harmonics;
    double attackSeconds;
    double decayPerSecond;
};

const std::map<std::string, Instrument> INSTRUMENTS = {
    {"mallet", {{1, 0, 0, 0.15}, 0.003, 18}},
    {"pluck", {{1, 0.4, 0.2, 0.1}, 0.004, 6}},
    {"bell", {{1, 0.3, 0, 0.2}, 0.002, 3}},
    {"pad", {{1, 0.2, 0.08, 0}, 0.25, 0.3}},
};

double frequency(const std::string& note)
{
    // The position in the string is the number of semitones above C, with the spaces standing for
    // the sharps. An empty note looks for '?', which is not there, and so is refused.
    const auto step = std::string_view("C D EF G A B").find(note.empty() ? '?' : note[0]);
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (step == std::string_view::npos || note.size() != (sharp ? 3U : 2U) || note.back() < '0' || note.back() > '8')
        throw std::runtime_error("not a note: " + note);
    // A4 is 9 semitones above C4, hence the - 9. For "C#5" this gives 12 + 0 + 1 - 9 = 4, which is
    // about 554.4 Hz.
    const int fromA4 = (note.back() - '4') * 12 + static_cast<int>(step) + (sharp ? 1 : 0) - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

double positiveNumber(std::istream& words)
{
    double number = 0;
    if (!(words >> number) || number <= 0)
        throw std::runtime_error("a number above 0 is missing");
    return number;
}

/// Adds up the lines of a score.
class Recording {
public:
    void read(std::istream& words)
    {
        std::string command;
        if (!(words >> command) || command.starts_with('#'))
            return;
        if (command == "tempo")
            m_beatSeconds = 60 / positiveNumber(words);
        else if (command == "loop")
            m_loops = true;
        else if (INSTRUMENTS.contains(command))
            playTrack(INSTRUMENTS.at(command), words);
        else
            throw std::runtime_error("unknown instrument: " + command);
    }

    runtime::Sound::Samples finish()
    {
        // A loop lasts exactly as long as its longest track, rests included. Otherwise the sound
        // ends with the release of the note that rings longest.
        const std::size_t length = m_loops ? toSamples(m_seconds) : m_sum.size();
        if (length == 0)
            throw std::runtime_error("there are no notes");
        // What rings on past a loop's end sounds at its start, which hides the seam.
        for (std::size_t i = length; i < m_sum.size(); ++i)
            m_sum[i % length] += m_sum[i];
        // Cuts off the folded tail, or adds silence when a loop ends in rests.
        m_sum.resize(length);
        runtime::Sound::Samples samples;
        // Notes that sound together can add up past 1. tanh keeps the sum within the 16-bit range
        // and bends loud peaks smoothly: a level of 1 becomes 24955.
        for (const double level : m_sum)
            samples.push_back(static_cast<std::int16_t>(std::tanh(level) * 32767));
        return samples;
    }

private:
    static std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * RATE)); }

    void playTrack(const Instrument& instrument, std::istream& words)
    {
        const double volume = positiveNumber(words);
        double start = 0;
        for (std::string word; words >> word;) {
            // A word is a note, or "-" for a rest, with an optional length in beats. "C4:2" lasts
            // one second at the initial half second per beat, and "C4" lasts half a second.
            const auto colon = word.find(':');
            std::istringstream beats(colon == std::string::npos ? "1" : word.substr(colon + 1));
            const double seconds = positiveNumber(beats) * m_beatSeconds;
            // Tested before the note is played, so a huge length is refused before m_sum grows to
            // hold it.
            if (start + seconds > LONGEST_SECONDS)
                throw std::runtime_error("the track is too long");
            if (const std::string note = word.substr(0, colon); note != "-")
                playNote(instrument, frequency(note), volume, start, seconds);
            start += seconds;
        }
        m_seconds = std::max(m_seconds, start);
    }

    void playNote(const Instrument& instrument, double pitch, double volume, double start, double seconds)
    {
        const std::size_t first = toSamples(start);
        // The release runs past the note's end and overlaps the next note, whose start does not
        // move.
        const std::size_t count = toSamples(seconds + RELEASE_SECONDS);
        m_sum.resize(std::max(m_sum.size(), first + count));
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / RATE;
            // The lowest of the three wins. The last falls from 1 at the note's end to 0 when the
            // release is over, so a note shorter than its attack never reaches full level.
            const double fade =
                std::min({1.0, time / instrument.attackSeconds, 1 - (time - seconds) / RELEASE_SECONDS});
            double level = 0;
            double multiple = 1;
            for (const double strength : instrument.harmonics)
                level += strength * std::sin(2 * std::numbers::pi * pitch * multiple++ * time);
            m_sum[first + i] += level * volume * fade * std::exp(-time * instrument.decayPerSecond);
        }
    }

    std::vector<double> m_sum;
    double m_beatSeconds = 0.5;
    double m_seconds = 0;
    bool m_loops = false;
};

} // namespace

runtime::Sound::Samples synthesise(std::istream& score, const std::string& name)
{
    Recording recording;
    // The first line is 1. An error from finish() carries the number of the last line read.
    int number = 0;
    try {
        for (std::string line; std::getline(score, line);) {
            ++number;
            std::istringstream words(line);
            recording.read(words);
        }
        return recording.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
    }
}

} // namespace tools
