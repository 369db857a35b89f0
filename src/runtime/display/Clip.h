#pragma once

#include "runtime/display/Container.h"

namespace runtime {

struct Timeline;

/// A container with frames. An authored child lasts as long as the clip, but is among its children only on its frames.
class Clip : public Container {
public:
    /// One frame and no children.
    Clip() = default;
    /// Shows frame 1 and plays, unless that frame has a stop mark. There is one authored child for each track.
    Clip(std::shared_ptr<const Timeline> timeline, std::vector<std::shared_ptr<Node>> authored);

    /// The symbol that this clip was made from, or the empty text.
    const std::string& symbol() const { return m_symbol; }
    void setSymbol(std::string symbol) { m_symbol = std::move(symbol); }
    /// The centre that a nine-slice picture of this clip stretches, in the clip's units; none when not authored.
    const std::optional<Rect>& sliceGrid() const { return m_sliceGrid; }
    void setSliceGrid(const std::optional<Rect>& grid) { m_sliceGrid = grid; }

    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    bool hasLabel(std::string_view label) const;
    /// The label of the current frame or of the nearest one before it; empty when there is none.
    std::string currentLabel() const;
    bool playing() const { return m_playing; }

    void play();
    void stop() { m_playing = false; }
    /// Frames out of range are clamped. A label that the clip lacks raises an error.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    /// Jumping to another frame that has a stop mark stops there.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }

    /// Moves every playing clip, on the stage or not, on by one frame.
    static void advanceAll();

private:
    int frameOf(std::string_view label) const;
    void enter(int frame);
    void show(int frame);

    std::string m_symbol;
    std::optional<Rect> m_sliceGrid;
    std::shared_ptr<const Timeline> m_timeline;
    std::vector<std::shared_ptr<Node>> m_authored;
    std::vector<bool> m_present;
    int m_frame = 1;
    bool m_playing = false;
    bool m_listedAsPlaying = false;
};

} // namespace runtime
