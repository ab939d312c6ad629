#pragma once
#include "objects/BlueKeyCtrl.h"
#include "objects/BooleanTracker.h"
#include "objects/DoorKey.h"
#include "objects/redKeyCtrl.h"

/// The purple key: the hero shows it as taken, marks it in the level's BooleanTracker and
/// switches its door on, whether or not the blue and red keys were taken. The key stays.
class PurpleKeyCtrl : public DoorKey {
  public:
    /// Switched on to show the purple key as taken.
    engine::Ref<engine::GameObject> purplekey;
    /// Cleared before the first frame; nothing sets it.
    bool purpleKeyOn = false;
    /// The level's other coloured keys; held for the scene, not read.
    engine::Ref<BlueKeyCtrl> bkey;
    engine::Ref<redKeyCtrl> rKey;
    /// The level's key record.
    engine::Ref<BooleanTracker> Booltrack;

    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<PurpleKeyCtrl>& d);
};
