#pragma once

#include "runtime/core/Object.h"

namespace game {

/// A sound file as it was loaded, still in its own encoding: the game plays only the sounds that it ships.
class EncodedSound : public runtime::Object {
public:
    EncodedSound(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    const std::string& name() const { return m_name; }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_name;
    std::string m_bytes;
};

} // namespace game
