#include "core/CoreClasses.h"

#include "platform/core/ClassRegistry.h"

void registerCoreClasses(engine::ClassRegistry& /*registry*/) {}
