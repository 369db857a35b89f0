/*
 * Holds the 24-bit colours and the outline width that panels, buttons and scrims share, so a
 * change here alters them together.
 */
#pragma once

#include "runtime/geometry/Color.h"

namespace providers::dialogs {

/// The game's colours, as the stand-in dialogs use them.
struct DialogLook {
    static constexpr runtime::Rgb INK = 0x2B2350;
    static constexpr runtime::Rgb MUTED = 0x6E668F;
    // Fills the panels and also marks the declining buttons, while GO marks the accepting ones.
    static constexpr runtime::Rgb PAPER = 0xFFF8EC;
    static constexpr runtime::Rgb CARD = 0xFFFFFF;
    static constexpr runtime::Rgb RULE = 0xE6DCC8;
    static constexpr runtime::Rgb GO = 0x4ED28A;
    static constexpr runtime::Rgb GOLD = 0xFFC83D;
    static constexpr runtime::Rgb SKY = 0x5CC2FF;
    static constexpr runtime::Rgb CORAL = 0xFF7A6B;
    static constexpr runtime::Rgb VIOLET = 0x6C4FE0;
    static constexpr double OUTLINE = 3;
};

} // namespace providers::dialogs
