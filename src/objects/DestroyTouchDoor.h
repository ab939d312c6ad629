#pragma once
#include "platform/core/Behaviour.h"

/// A door that takes the enemies (tagged "Enemy") that reach it: those entering its trigger
/// (the doorway the hero walks into) and those running into it where it is solid.
class DestroyTouchDoor : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
    void onContactBegin(const engine::Contact& contact) override;

  private:
    void removeEnemy(engine::GameObject& object) const;
};
