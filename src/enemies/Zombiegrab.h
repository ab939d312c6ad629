#pragma once
#include "enemies/GrabZone.h"

/// A grab zone that flings what enters hard to the left.
class Zombiegrab : public GrabZone {
  public:
    Zombiegrab() : GrabZone({-1850, 105}) {}
    static void describe(engine::Describer<Zombiegrab>& d) { describeZone(d); }
};
