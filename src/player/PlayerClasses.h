#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the hero components: the hero controllers and the touch-button relay, the hero's
/// bullets, the hero choice and its default, and the hero switches.
void registerPlayerClasses(engine::ClassRegistry& registry);
