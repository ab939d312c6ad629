#pragma once
#include "objects/Shuttle.h"
#include "platform/render/Animator.h"

/// The dragon the hero rides: it waits, its animator still, until a collider enters its trigger
/// while the hero is in the level (or while no "PlayersBullet" is), then logs "Dragons moving",
/// plays its "DragonRide" state and shuttles for the rest of the level (see Shuttle). It
/// carries the hero only if its object is tagged "Platform".
class DragonRidePLatform : public Shuttle {
  public:
    /// The ride has started.
    bool DragonMove = false;
    engine::Ref<engine::Animator> anim;

    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onFrame() override;

    static void describe(engine::Describer<DragonRidePLatform>& d);
};
