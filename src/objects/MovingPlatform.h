#pragma once
#include "objects/Shuttle.h"

/// A platform that shuttles between two ends from the moment the level starts (see Shuttle). It
/// carries the hero only if its object is tagged "Platform" (the hero's feet do the carrying).
class MovingPlatform : public Shuttle {
  public:
    /// Both aim at the start (the start may have moved in between).
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::Describer<MovingPlatform>& d);
};
