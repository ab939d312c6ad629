#pragma once
#include "platform/core/Behaviour.h"

/// The hero's head: a trigger over the hero on a child object of it. Meeting a "Breakable"
/// (the underside of a crate, a child of the crate object) breaks the whole crate with its
/// fragments and sound, and stops the hero dead (the parent's body).
class HeadCtrl : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
};
