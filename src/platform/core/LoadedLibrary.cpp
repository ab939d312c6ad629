/*
 * Opens a shared library and looks up its symbols, turning a failure of either into an exception.
 */
#include "platform/core/LoadedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {

// RTLD_NOW resolves the library's undefined functions here, so a missing one fails at opening
// instead of at its first call.
LoadedLibrary::LoadedLibrary(const char* file, std::string what)
    : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what)) {
    if (!handle_) throw std::runtime_error("cannot load the " + what_ + ": " + dlerror());
}

void* LoadedLibrary::symbol(const char* name) const {
    void* found = dlsym(handle_, name);
    if (!found) throw std::runtime_error("the " + what_ + " has no " + name);
    return found;
}

}  // namespace engine
