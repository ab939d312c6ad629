#pragma once
#include "objects/CollapsingPlatform.h"

/// A platform that gives way under the hero (see CollapsingPlatform), falls and stays where it
/// lands.
class SamplePlatform : public CollapsingPlatform {
  public:
    static void describe(engine::Describer<SamplePlatform>& d) { describePlatform(d); }
};
