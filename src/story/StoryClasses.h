#pragma once

namespace engine {
class ClassRegistry;
}

/// Adds the components of the story scenes and the tutorial pointers (src/story) to the
/// registry.
void registerStoryClasses(engine::ClassRegistry& registry);
