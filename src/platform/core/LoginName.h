#pragma once
#include <string>

namespace engine {

/// The name the player logs in to the system with ($USER), or "Player" when there is none (and
/// in a browser page).
std::string loginName();

}  // namespace engine
