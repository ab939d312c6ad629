#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Plain file operations for the game's own files. Failures throw std::runtime_error naming the
/// path and the reason, which ends the calling step.
class FileAccess {
  public:
    using Bytes = std::vector<std::uint8_t>;

    static bool exists(const std::filesystem::path& path);
    static Bytes readAllBytes(const std::filesystem::path& path);
    /// Replaces the file with bytes so that it is never seen half-written: the bytes go to a
    /// temporary file in the same folder, which is flushed to disk and then renamed over path.
    /// On failure the old file is untouched and the temporary file removed. Missing folders are
    /// created. A file that already holds exactly these bytes is left alone (no write, no flush:
    /// saving unchanged progress costs a read).
    static void writeAllBytes(const std::filesystem::path& path, const Bytes& bytes);
    static void writeAllText(const std::filesystem::path& path, const std::string& text);
    /// Copies a file over another, with the same guarantee as writeAllBytes.
    static void copy(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Keeps a file that cannot be used out of the way without losing it: renames it to
    /// "PATH.bad" (replacing an older one) and returns that path.
    static std::filesystem::path moveAside(const std::filesystem::path& path);
    /// Removes the temporary files that writeAllBytes leaves in folder when the game is killed
    /// mid-write ("NAME.tmp-PID" of a process that no longer runs); returns how many it removed.
    /// A folder that does not exist holds none.
    static int removeStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
