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

    /// The most a file read with readAllBytes may hold unless the caller says otherwise: far
    /// more than any asset of the game, far less than a sparse or endless file would fill.
    static constexpr std::uintmax_t defaultReadLimit = 16u << 20;

    /// Whether a regular file is at path.
    static bool exists(const std::filesystem::path& path);
    /// Whether something other than a folder is at path: a regular file, or a FIFO, device or
    /// socket that readAllBytes refuses (so that a reader sets it aside instead of passing it by).
    static bool holdsAnyFile(const std::filesystem::path& path);
    /// The whole content of a regular file of at most limit bytes. Anything else is refused
    /// before a byte is read, with an error naming the path and what is wrong: a FIFO, device or
    /// folder ("is not a regular file", opened without waiting for a writer), or a file larger
    /// than limit (the error names the limit).
    static Bytes readAllBytes(const std::filesystem::path& path,
                              std::uintmax_t limit = defaultReadLimit);
    /// Replaces the file with bytes so that it is never seen half-written: the bytes go to a
    /// temporary file in the same folder, which is flushed to disk and then renamed over path.
    /// On failure the old file is untouched and the temporary file removed. Missing folders are
    /// created. A path that holds something other than a regular file (a FIFO, a device, a
    /// folder) is refused and left as it is. A file that already holds exactly these bytes is left
    /// alone (no write, no flush: saving unchanged progress costs a read).
    static void writeAllBytes(const std::filesystem::path& path, const Bytes& bytes);
    static void writeAllText(const std::filesystem::path& path, const std::string& text);
    /// Copies a file over another, with the same guarantee as writeAllBytes.
    static void copy(const std::filesystem::path& from, const std::filesystem::path& to);

    /// How many files set aside for one path are kept: "PATH.bad", "PATH.bad.1" … "PATH.bad.9".
    static constexpr int keptAside = 10;
    /// Keeps a file that cannot be used out of the way without losing it: renames it to the
    /// first free name of "PATH.bad", "PATH.bad.1" … and returns that name. Once all
    /// keptAside names are taken the last one is replaced, so the earliest files stay.
    static std::filesystem::path moveAside(const std::filesystem::path& path);
    /// As moveAside, but the file stays where it is and a copy is kept aside.
    static std::filesystem::path copyAside(const std::filesystem::path& path);
    /// Removes the temporary files that writeAllBytes leaves in folder when the game is killed
    /// mid-write ("NAME.tmp-PID" of a process that no longer runs); returns how many it removed.
    /// A folder that does not exist holds none.
    static int removeStaleTemporaries(const std::filesystem::path& folder);
    /// As removeStaleTemporaries, for the temporary files of one file only ("FILE.tmp-PID"), in
    /// a folder that may hold other programs' files.
    static int removeStaleTemporariesOf(const std::filesystem::path& file);
};

}  // namespace engine
