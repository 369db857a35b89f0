#pragma once

namespace vantorix {

/// Whatever `ProcessManager` calls once per frame.
class IAnimatedObject {
public:
    virtual ~IAnimatedObject() = default;
    /// `dt` is the frame's length in seconds.
    virtual void onFrame(double dt) = 0;
};

} // namespace vantorix
