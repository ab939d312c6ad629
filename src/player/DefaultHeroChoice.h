#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The hero a scene plays with before the player has chosen one: when created, it stores `hero`
/// as the choice ("SelectedPlayer") if none is stored yet, and leaves a stored choice alone. A
/// level that can be started first (without the hero-choice screen before it) places it ahead
/// of its level controller, which keeps only the chosen hero.
class DefaultHeroChoice : public engine::Behaviour {
  public:
    /// The object name of the hero, "Cat" or "Dog".
    std::string hero;

    void onCreate() override;

    static void describe(engine::Describer<DefaultHeroChoice>& d);
};
