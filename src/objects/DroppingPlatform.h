#pragma once
#include "objects/CollapsingPlatform.h"

/// A platform that gives way under the hero (see CollapsingPlatform) and is gone 1.5 s after it
/// starts to fall. Whatever it carries is put back in the level first.
class DroppingPlatform : public CollapsingPlatform {
  public:
    /// Falls, and asks for DestroyPlatform 1.5 s later.
    void StartDropping() override;
    void DestroyPlatform();

    static void describe(engine::Describer<DroppingPlatform>& d);
};
