#pragma once
#include "enemies/FishAI.h"

/// The rock boss's rock: it leaps once and falls back exactly as a fish does (one upward push,
/// upside down while falling, removed `delay` seconds after its first frame).
class BossRockAI : public FishAI {};
