#pragma once

#include "runtime/core/Object.h"
#include "vantorix/sounds/SoundData.h"

namespace vantorix {

/// One source of sounds.
class SoundFactory : public runtime::Object {
public:
    virtual bool isCompatible(const std::optional<std::string>& /*url*/) const { return false; }
    /// Fills the record's `sound` and hands the record back, at once or later.
    virtual void createSound(SoundData /*soundData*/, std::function<void(const SoundData&)> /*onCreated*/) {}
};

} // namespace vantorix
