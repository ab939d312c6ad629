#pragma once
#include "objects/DoorKey.h"

/// The blue key: the hero shows it as taken and switches its door on; 0.2 s later the key is
/// gone.
class BlueKeyCtrl : public DoorKey {
  public:
    /// Switched on to show the blue key as taken.
    engine::Ref<engine::GameObject> Bluekey;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<BlueKeyCtrl>& d);
};
