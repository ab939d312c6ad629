#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the level-object components (collectibles, platforms, scenery effects, signs).
void registerObjectsClasses(engine::ClassRegistry& registry);
