#pragma once
#include "platform/core/Behaviour.h"

/// A sign that vanishes when the hero (a collider tagged "Player") touches its trigger.
class SignDestroy : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
};
