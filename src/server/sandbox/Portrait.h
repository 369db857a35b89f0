#pragma once

#include <cstdint>
#include <string>

namespace server::sandbox {

/// A square PNG of a head and shoulders on a coloured ground: the stand-in's profile pictures.
std::string portraitPng(std::uint32_t ground, std::uint32_t figure, int size);

} // namespace server::sandbox
