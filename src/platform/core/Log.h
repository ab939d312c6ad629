#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine's log: one-line messages, echoed to a sink (stderr by default, a file, or nothing)
/// as they come, and kept in memory as a bounded tail (for tests and the headless runner), so
/// that a game left running for hours keeps its memory flat: the last keptLines lines at least,
/// never more than twice as many.
class Log {
  public:
    static constexpr std::size_t keptLines = 4096;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Appends one line. Line breaks inside the message are replaced by spaces so that every
    /// message stays one line.
    void write(std::string_view message);

    /// Echo to stderr (the default).
    void echoToStderr();
    /// Echo to the file at path (created or truncated). Returns false if it cannot be opened.
    bool echoToFile(const std::string& path);
    /// Keep lines in memory only.
    void silence();

    /// The tail kept in memory, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    /// How many lines were written since the start or the last clear, kept or not.
    std::size_t written() const { return written_; }
    /// Whether any kept line equals message exactly.
    bool contains(std::string_view message) const;
    /// How many kept lines equal message exactly.
    int count(std::string_view message) const;
    void clear() {
        lines_.clear();
        written_ = 0;
    }

  private:
    std::vector<std::string> lines_;
    std::size_t written_ = 0;
    std::FILE* sink_ = stderr;
    bool ownsSink_ = false;
};

}  // namespace engine
