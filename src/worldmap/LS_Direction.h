#pragma once
#include <array>
#include <string_view>

/// The map character's facing; stored in scene data as 0 to 3.
enum class LS_Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
constexpr std::array<std::string_view, 4> enumNames(LS_Direction) {
    return {"Left", "Right", "Up", "Down"};
}
