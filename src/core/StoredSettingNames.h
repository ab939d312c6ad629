#pragma once
#include <string_view>

#include "platform/core/StoredSettings.h"

/// The names of the few values the game keeps in stored settings, shared by every component that
/// reads or writes them.
namespace storedSetting {

/// The chosen hero's object name, "Cat" or "Dog".
inline constexpr std::string_view selectedPlayer = "SelectedPlayer";
/// Where the hero last reached a checkpoint, in world units.
inline constexpr std::string_view checkpointX = "CPX";
inline constexpr std::string_view checkpointY = "CPY";
/// The scene of that checkpoint: a checkpoint holds only in its own level.
inline constexpr std::string_view checkpointScene = "CPScene";
/// The name the player chose for the leaderboard.
inline constexpr std::string_view playerName = "PlayerName";

/// Forgets the stored checkpoint: the next level starts at its start.
inline void forgetCheckpoint(engine::StoredSettings& settings) {
    for (const std::string_view key : {checkpointX, checkpointY, checkpointScene})
        settings.deleteKey(key);
}

}  // namespace storedSetting
