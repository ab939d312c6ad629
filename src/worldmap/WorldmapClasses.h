#pragma once

namespace engine {
class ClassRegistry;
}

/// Adds the world map's component classes to the registry.
void registerWorldmapClasses(engine::ClassRegistry& registry);
