#pragma once
#include "platform/core/Behaviour.h"

/// A checkpoint: whenever the hero (tagged "Player") enters its trigger, the hero's position
/// becomes the place where the next level start puts the hero (stored settings "CPX", "CPY").
/// The checkpoint stays and takes every later entry again; the last entry anywhere wins. An
/// Animator on the checkpoint gets the trigger "reached" at each entry (the flag goes up).
class CheckPointCtrl : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
};
