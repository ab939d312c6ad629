#include "platform/core/LoginName.h"

#include <cstdlib>

namespace engine {

std::string loginName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "Player";
}

}  // namespace engine
