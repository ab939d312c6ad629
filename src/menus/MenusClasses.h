#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the components of the menus and the scene flow.
void registerMenusClasses(engine::ClassRegistry& registry);
