#include "platform/core/EngineClasses.h"

#include "platform/core/ClassRegistry.h"

namespace engine {

void registerEngineClasses(ClassRegistry& /*registry*/) {}

}  // namespace engine
