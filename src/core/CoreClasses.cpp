#include "core/CoreClasses.h"

#include "platform/ClassRegistry.h"

void registerCoreClasses(engine::ClassRegistry& /*registry*/) {}
