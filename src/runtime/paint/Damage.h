#pragma once

#include "runtime/paint/Scene.h"

namespace runtime {

/// Finds the pixels in which each scene differs from the one before.
class Damage {
public:
    /// Gives a few rectangles that do not overlap, and remembers the scene.
    std::vector<Rect> advance(const Scene& scene);

private:
    /// How an artwork was shown. The artwork itself may have ended since, so its address is only compared.
    struct Shown {
        const Artwork* artwork;
        Revision revision;
        Matrix matrix;
        Rect area;
        /// The effects of the groups around it, outermost first, and whether it is the first member of each.
        std::vector<std::pair<Effect, bool>> groups;
    };

    static std::vector<Shown> flatten(const Scene& scene);
    void compare(const Shown& before, const Shown& now);
    void add(Rect area);

    std::vector<Shown> m_shown;
    std::vector<std::pair<const Artwork*, std::size_t>> m_earlier;
    std::vector<bool> m_matched;
    std::vector<Rect> m_dirty;
};

} // namespace runtime
