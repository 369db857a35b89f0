#pragma once

#include <functional>
#include <string>

namespace vantorix {

// Any of them may be empty. Make them with `runtime::bound`, so that a late answer finds its owner or does nothing.
using DoneCallback = std::function<void()>;
using ErrorCallback = std::function<void(const std::string& text)>;
using ProgressCallback = std::function<void(double fraction)>;

} // namespace vantorix
