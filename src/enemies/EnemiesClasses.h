#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the enemies' component classes under their scene names.
void registerEnemiesClasses(engine::ClassRegistry& registry);
