#pragma once
#include <filesystem>
#include <optional>

#include "core/GameData.h"

namespace engine {
class Engine;
}

/// The serializer of the save file: reads and writes one GameData as the MS-NRBF message of
/// game.dat. Holds no state; every controller that handles the file keeps one.
class SaveFile {
  public:
    /// The record in the file at path. Throws std::runtime_error naming the path when the file
    /// cannot be read, and naming the path and the byte offset when it is not a valid save. The
    /// file is read whole and closed before decoding, on every path, and never changed.
    GameData load(const std::filesystem::path& path) const;

    /// The record in the file at path, or nothing when there is no file. A file that cannot be
    /// read as a save (no regular file, over 1 MiB, no valid message) is never used and never
    /// lost: it is moved aside to the first free "PATH.bad", "PATH.bad.1" …, logged with its cause
    /// and that name, and the player is told by a short notice; the game goes on as with no file
    /// (the next save writes a new one).
    std::optional<GameData> loadOrSetAside(engine::Engine& engine,
                                           const std::filesystem::path& path) const;

    /// Replaces the file at path with data, never leaving it half-written: the message goes to a
    /// temporary file in the same folder, is flushed to disk and renamed over the old file. On
    /// failure (disk full, no permission) it throws std::runtime_error and the old file stays.
    void save(const std::filesystem::path& path, const GameData& data) const;

    /// As save, but a failed write does not end the caller's step: it is logged with its cause
    /// ("Data not saved: …") and the player is told by a short notice. The old file and the
    /// record stay as they were, so the next save tries again. Returns whether it saved.
    bool saveOrTellPlayer(engine::Engine& engine, const std::filesystem::path& path,
                          const GameData& data) const;
};
