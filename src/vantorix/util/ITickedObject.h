#pragma once

namespace vantorix {

/// Whatever `ProcessManager` calls in fixed steps, however long the frames take.
class ITickedObject {
public:
    virtual ~ITickedObject() = default;
    /// `dt` is always `ProcessManager::TICK_RATE`.
    virtual void onTick(double dt) = 0;
};

} // namespace vantorix
