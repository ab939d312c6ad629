#pragma once

namespace engine {
class ClassRegistry;
}

/// Adds the components of the menus and the scene flow (src/menus) to the registry.
void registerMenusClasses(engine::ClassRegistry& registry);
