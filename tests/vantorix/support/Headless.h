#pragma once

#include "runtime/services/HeadlessLoop.h"

namespace vantorix::testing {

/// The one event loop of the test program, with fonts, since text fields measure their letters.
inline runtime::HeadlessLoop& headless()
{
    static runtime::HeadlessLoop loop(true);
    return loop;
}

} // namespace vantorix::testing
