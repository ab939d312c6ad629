#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

/// A grab zone: whatever body enters its trigger, the hero and enemies alike, is flung by one
/// force (continuous mode: it acts for one physics step). A collider without a body is left
/// alone. Zombiegrab and ZombiegrabRightSide are its two sides.
class GrabZone : public engine::Behaviour {
  public:
    /// Placed in scenes; the zone's logic does not use it.
    engine::Ref<engine::GameObject> player;

    void onTriggerEnter(engine::Collider& other) override;

  protected:
    explicit GrabZone(engine::Vec2 fling) : fling_(fling) {}

    /// Registers the fields every side has; called from the describe of each side.
    template <class T>
    static void describeZone(engine::Describer<T>& d) {
        d.field("player", static_cast<engine::Ref<engine::GameObject> T::*>(&GrabZone::player));
    }

  private:
    engine::Vec2 fling_;
};
