#pragma once

#include "runtime/display/Stage.h"

namespace runtime {
class Surface;
class TextField;
} // namespace runtime

namespace bench {

/// A stage dressed like a match in progress: top bar, players, chat, canvas, clock and tools.
struct MatchScene {
    MatchScene();

    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    /// What the drawer paints on.
    std::shared_ptr<runtime::Surface> canvas;
    std::shared_ptr<runtime::TextField> clock;
};

} // namespace bench
