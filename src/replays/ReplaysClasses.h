#pragma once

namespace engine {
class ClassRegistry;
}

/// Registers the components of kept runs: the replay's buttons, the ways to watch a run and the
/// ghost.
void registerReplaysClasses(engine::ClassRegistry& registry);
