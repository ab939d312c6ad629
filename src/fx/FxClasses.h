#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the sound-cue and visual-effect components.
void registerFxClasses(engine::ClassRegistry& registry);
