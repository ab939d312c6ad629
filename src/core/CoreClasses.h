#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the game-core components (saved progress, level controller, checkpoints).
void registerCoreClasses(engine::ClassRegistry& registry);
