#pragma once
#include <string_view>

/// The names of the few values the game keeps in stored settings, shared by every component that
/// reads or writes them.
namespace storedSetting {

/// The chosen hero's object name, "Cat" or "Dog".
inline constexpr std::string_view selectedPlayer = "SelectedPlayer";
/// Where the hero last reached a checkpoint, in world units.
inline constexpr std::string_view checkpointX = "CPX";
inline constexpr std::string_view checkpointY = "CPY";
/// The name the player chose for the leaderboard.
inline constexpr std::string_view playerName = "PlayerName";

}  // namespace storedSetting
