#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

namespace {

// The storage script is absent where the page has no browser storage (a run under Node).
EM_JS(void, keepInBrowserStorage, (), {
    if (Module.pawtrialsStorage) Module.pawtrialsStorage.keep();
});

}  // namespace

void BrowserStorage::keep() {
    keepInBrowserStorage();
}

}  // namespace engine
