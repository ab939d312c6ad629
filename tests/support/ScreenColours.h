#pragma once
#include "support/ScriptedRun.h"

// Colours of the game's screens as headless runs draw them.

/// The cream of a text box or panel.
inline bool isCream(Rgb c) {
    return c.r > 230 && c.g > 210 && c.b > 170 && c.b < 200;
}
/// Gold: a star of the results panel, a golden title.
inline bool isGold(Rgb c) {
    return c.r > 230 && c.g > 180 && c.b < 110;
}
/// The menu's day sky.
inline bool isSky(Rgb c) {
    return c.b > 200 && c.r < 200;
}
