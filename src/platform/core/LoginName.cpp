#include "platform/core/LoginName.h"

#include <cstdlib>

namespace engine {

std::string loginName() {
#ifdef __EMSCRIPTEN__
    return "Player";  // a page has no login (its $USER is emscripten's own "web_user")
#else
    const char* user = std::getenv("USER");
    return user && *user ? user : "Player";
#endif
}

}  // namespace engine
