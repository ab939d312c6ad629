#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the components of the challenges: the hall, its cards, and a challenge level's
/// controller and goal.
void registerChallengesClasses(engine::ClassRegistry& registry);
