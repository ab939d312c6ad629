/*
 * Registers nothing; the parameter is left unnamed because it is unused.
 */
#include "platform/EngineClasses.h"

#include "platform/ClassRegistry.h"

namespace engine {

void registerEngineClasses(ClassRegistry& /*registry*/) {}

}  // namespace engine
