#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

namespace engine {
class Engine;
}

/// The hero a level plays with before the player has chosen one. A level that can be started
/// without the hero-choice screen before it (the first level, a test course) places it; while no
/// choice is stored ("SelectedPlayer"), the level controller keeps this hero. It writes nothing,
/// so a choice screen opened later still shows no check mark until the player picks a hero.
class DefaultHeroChoice : public engine::Behaviour {
  public:
    /// The object name of the hero, "Cat" or "Dog".
    std::string hero;

    /// The hero a level keeps: the stored choice; without one, the hero of the active
    /// DefaultHeroChoice of the loaded scenes; else none (an empty name).
    static std::string heroFor(engine::Engine& engine);

    static void describe(engine::Describer<DefaultHeroChoice>& d);
};
