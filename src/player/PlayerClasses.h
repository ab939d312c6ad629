#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the hero's components: its controller, its touch-button relay and its bullets.
void registerPlayerClasses(engine::ClassRegistry& registry);
