#pragma once

namespace engine {

class ClassRegistry;

/// Registers the engine's own component classes (physics bodies, colliders, sprites, UI, audio).
void registerEngineClasses(ClassRegistry& registry);

}  // namespace engine
