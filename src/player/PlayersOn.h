#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Switches a scene object on before its first frame: a hero or a group of heroes that a scene
/// keeps inactive until it has started.
class PlayersOn : public engine::Behaviour {
  public:
    /// The object to switch on.
    engine::Ref<engine::GameObject> playerOn;

    void onFirstFrame() override;

    static void describe(engine::Describer<PlayersOn>& d);

  protected:
    /// The fields of PlayersOn, for the classes that share them.
    template <class T>
    static void describeFields(engine::Describer<T>& d) {
        d.field("playerOn",
                static_cast<engine::Ref<engine::GameObject> T::*>(&PlayersOn::playerOn));
    }
};
