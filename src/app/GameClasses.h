#pragma once

namespace engine {
class ClassRegistry;
}

/// The one place where every component class of the engine and the game is registered.
void registerAllClasses(engine::ClassRegistry& registry);

/// A registry holding every class, built once.
const engine::ClassRegistry& gameClassRegistry();
