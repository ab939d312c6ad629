#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

/// What the coloured keys share: the door each one switches on (makes active) when the hero
/// takes it.
class DoorKey : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ActivateDoor;

  protected:
    /// Shows `taken` (the key as taken), then switches the door on.
    void openDoor(const engine::Ref<engine::GameObject>& taken);

    template <class T>
    static void describeDoor(engine::Describer<T>& d) {
        d.field("ActivateDoor",
                static_cast<engine::Ref<engine::GameObject> T::*>(&DoorKey::ActivateDoor));
    }
};
