#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the components of a level's end: the lever, the results panels and the exit.
void registerResultsClasses(engine::ClassRegistry& registry);
