#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the enemies' and hazards' component classes under their scene names.
void registerEnemiesClasses(engine::ClassRegistry& registry);
