#pragma once
#include "core/GameData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// A diagnostic for developers: before its first frame it logs whether key 1 of its own record
/// is found ("True" / "False"); every frame the A key goes down it marks key 0 of that record
/// found. It never touches the saved progress.
class Test : public engine::Behaviour {
  public:
    /// A record of its own, placed with it in the scene.
    GameData data;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::Describer<Test>& d);
};
