#pragma once

#include "bench/LateJoinBench.h"

namespace tools {

/// A friends list of 10,000 rows in the kit's scroll, dragged from its top to its end: `list_layout_ms` for a full
/// layout, `list_scroll_frame_ms` for a frame of easing with the layouts it causes, and `list_cells_made`.
void benchList(const Report& report);

} // namespace tools
