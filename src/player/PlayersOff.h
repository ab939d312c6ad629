#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Switches a scene object off before its first frame: a hero (or anything else) a scene
/// places for editing but does not play with.
class PlayersOff : public engine::Behaviour {
  public:
    /// The object to switch off.
    engine::Ref<engine::GameObject> playerOff;

    void onFirstFrame() override;

    static void describe(engine::Describer<PlayersOff>& d);
};
