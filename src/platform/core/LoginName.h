#pragma once
#include <string>

namespace engine {

/// The name the player logs in to the system with ($USER), or "Player" when there is none.
std::string loginName();

}  // namespace engine
