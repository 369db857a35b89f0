#pragma once

#include "runtime/geometry/Geometry.h"

#include <cstdint>
#include <optional>

namespace runtime {

class Painter;

/// Names one state of one artwork; no two different looks ever share a revision.
using Revision = std::uint64_t;

Revision nextRevision();

/// Something that paints itself in its own coordinates, and whose raster may be kept while its revision stays.
class Artwork {
public:
    virtual ~Artwork() = default;

    virtual void paint(Painter& painter) const = 0;
    /// Nothing is painted outside this.
    virtual Rect paintedArea() const = 0;
    /// Take a new one from `nextRevision` whenever the look changes.
    virtual Revision revision() const = 0;
    /// What has changed since an earlier revision of this artwork; nothing when that is not known.
    virtual std::optional<Rect> changedSince(Revision) const { return std::nullopt; }
};

} // namespace runtime
