#pragma once
#include <string>

/// The folders of this checkout and of its build. One translation unit holds them, so every other
/// file of the suite compiles to the same object in any checkout (and a compiler cache serves it).
namespace testPaths {
/// The checkout's root folder (assets/, tests/ below it).
const std::string& sourceDir();
/// The build folder: the game's executables and the generated assets.
const std::string& binaryDir();
/// The checkout's tests/ folder, where the fixtures are.
const std::string& testDir();
}  // namespace testPaths
