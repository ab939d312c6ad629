#pragma once
#include "enemies/GrabZone.h"

/// A grab zone that flings what enters hard to the right.
class ZombiegrabRightSide : public GrabZone {
  public:
    ZombiegrabRightSide() : GrabZone({1850, 105}) {}
    static void describe(engine::Describer<ZombiegrabRightSide>& d) { describeZone(d); }
};
