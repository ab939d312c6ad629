#pragma once
#include "objects/DoorKey.h"

/// The red key: the hero shows it as taken and switches its door on. The key stays, and takes
/// every later entry again, to no further effect.
class redKeyCtrl : public DoorKey {
  public:
    /// Switched on to show the red key as taken.
    engine::Ref<engine::GameObject> redkey;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<redKeyCtrl>& d);
};
