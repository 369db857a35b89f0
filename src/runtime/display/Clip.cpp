/*
 * Plays a timeline by moving authored children in and out of the clip and setting their keyed
 * properties for each frame shown. Tracks and authored children pair up by index. play() lists a
 * clip in s_playing, and advanceAll() moves the listed clips that still play on by one frame.
 * enter() heeds the timeline's stops and then calls show(), which does the work on the children;
 * gotoAndStop() calls show() directly.
 */
#include "runtime/display/Clip.h"

#include "runtime/core/Errors.h"
#include "runtime/display/Timeline.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace runtime {
namespace {

std::vector<Weak<Clip>> s_playing;

/// In the order of `Timeline::Property`.
constexpr std::array SETTERS{&Node::setX,      &Node::setY,        &Node::setScaleX,
                             &Node::setScaleY, &Node::setRotation, &Node::setAlpha};

bool isThere(const Timeline::Track& track, int frame)
{
    const auto covers = [frame](const auto& stay) { return stay.first <= frame && frame <= stay.second; };
    return track.stays.empty() || std::ranges::any_of(track.stays, covers);
}

double valueAt(const std::vector<Timeline::Key>& keys, int frame)
{
    // Needs at least one key, in ascending order of frame. Outside the keys, the nearest one's
    // value holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Timeline::Key::frame);
    if (next == keys.begin())
        return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The later key's easing shapes the way to it. With keys at frames 1 and 11, frame 6 gives a
    // time of 0.5.
    const double time = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, ease(next->easing, time));
}

} // namespace

Clip::Clip(std::shared_ptr<const Timeline> timeline, std::vector<std::shared_ptr<Node>> authored)
    : m_timeline(std::move(timeline)), m_authored(std::move(authored)), m_present(m_authored.size())
{
    if (m_timeline->tracks.size() != m_authored.size())
        throw std::invalid_argument("A clip needs one authored child for each track");
    // Comes before enter(), so that a stop on frame 1 still takes effect.
    play();
    enter(1);
}

int Clip::totalFrames() const
{
    return m_timeline ? m_timeline->frameCount : 1;
}

bool Clip::hasLabel(std::string_view label) const
{
    return m_timeline && m_timeline->labels.contains(label);
}

std::string Clip::currentLabel() const
{
    // Starts at 0, below the first frame. With labels at 1 and 10, frame 12 gives the second;
    // ahead of all labels the text is empty.
    std::pair<std::string, int> nearest;
    if (m_timeline)
        for (const auto& label : m_timeline->labels)
            if (label.second <= m_frame && label.second > nearest.second)
                nearest = label;
    return nearest.first;
}

void Clip::play()
{
    m_playing = totalFrames() > 1;
    // A clip stopped and started again between two advances is still listed; the flag keeps it
    // from being listed twice.
    if (m_playing && !std::exchange(m_listedAsPlaying, true))
        s_playing.emplace_back(this);
}

void Clip::gotoAndStop(int frame)
{
    stop();
    if (frame = std::clamp(frame, 1, totalFrames()); frame != m_frame)
        show(frame);
}

void Clip::gotoAndPlay(int frame)
{
    play();
    if (frame = std::clamp(frame, 1, totalFrames()); frame != m_frame)
        enter(frame);
}

void Clip::advanceAll()
{
    std::erase_if(s_playing, [](const Weak<Clip>& listed) {
        Clip* clip = listed.get();
        // Writing the flag back lets a later play() list a dropped clip again.
        return !clip || !(clip->m_listedAsPlaying = clip->m_playing);
    });
    // Goes over a copy, since entering a frame may list further clips; those wait for the next
    // call. The last frame wraps: 10 of 10 leads to 10 % 10 + 1 = 1.
    for (const auto& listed : std::vector(s_playing))
        if (const auto clip = listed.lock(); clip && clip->m_playing)
            runGuarded([&clip] { clip->enter(clip->m_frame % clip->totalFrames() + 1); });
}

int Clip::frameOf(std::string_view label) const
{
    if (!hasLabel(label))
        throw std::invalid_argument(
            fmt::format(R"(Clip "{}" of symbol "{}" has no frame "{}")", name(), m_symbol, label));
    return m_timeline->labels.find(label)->second;
}

void Clip::enter(int frame)
{
    if (m_timeline->stops.contains(frame))
        stop();
    show(frame);
}

void Clip::show(int frame)
{
    const auto keepAlive = weak_from_this().lock();
    m_frame = frame;
    // The nearest earlier track's child that is still in this clip. A child comes in right after
    // it, or at index 0, which keeps the order of the tracks.
    const Node* below = nullptr;
    for (std::size_t index = 0; index < m_authored.size(); ++index) {
        const auto& track = m_timeline->tracks[index];
        const auto& child = m_authored[index];
        const bool there = isThere(track, m_frame);
        for (const auto& [property, keys] : track.keys)
            if (there && !keys.empty())
                (*child.*SETTERS[static_cast<std::size_t>(property)])(valueAt(keys, m_frame));
        // Only a change counts, so that a child which the code took away or moved stays so.
        if (there != m_present[index]) {
            m_present[index] = there;
            if (there)
                addChildAt(child, below ? indexOf(*below) + 1 : 0);
            else
                removeChild(*child);
        }
        if (child->parent() == this)
            below = child.get();
    }
}

} // namespace runtime
