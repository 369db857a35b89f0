#pragma once

#include "support/DrivenClient.h"

#include <string>
#include <vector>

namespace journeys {

/// The window sizes that every screen must hold at: the design's, a small one and a large one.
struct WindowSize {
    int width;
    int height;
};
inline constexpr WindowSize WINDOW_SIZES[] = {{1024, 768}, {800, 600}, {2560, 1440}};

/// What does not show whole now, by path and text. A name may end in an ellipsis in a field of its own, and a
/// wrapped text that scrolls (`scrolling`, by the end of its path) may have lines out of sight; nothing else may be
/// cut, least of all a sentence around a name.
std::vector<std::string> cutTexts(const std::vector<support::DrivenClient::Node>& tree,
                                  const std::vector<std::string>& names, const std::vector<std::string>& scrolling);

/// Shows the screen at every window size, saves a screenshot of each in the test's folder as `where`-WIDTH.png and
/// gives what it found cut or overlapping, each with the screen and the size; the window ends at 1024 by 768.
std::vector<std::string> lookAtEverySize(support::DrivenClient& client, const std::string& where,
                                         const std::vector<std::string>& names,
                                         const std::vector<std::string>& scrolling = {});

} // namespace journeys
