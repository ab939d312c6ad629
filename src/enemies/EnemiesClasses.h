#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the components of the enemies and hazards.
void registerEnemiesClasses(engine::ClassRegistry& registry);
