#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The level's record of its coloured keys, for the rest of the level scene. Only the purple key
/// writes it; nothing in the game reads it.
class BooleanTracker : public engine::Behaviour {
  public:
    /// The purple key was taken.
    bool pkey = false;
    /// The blue key was taken (as placed in the scene).
    bool bKey = false;
    /// The red key was taken (as placed in the scene).
    bool rKey = false;

    static void describe(engine::Describer<BooleanTracker>& d);
};
