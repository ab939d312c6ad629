#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the hero components (the hero controllers, the hero choice and its default, the
/// hero switches).
void registerPlayerClasses(engine::ClassRegistry& registry);
