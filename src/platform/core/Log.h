#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine's log: one-line messages, kept in memory (for tests and the headless runner) and
/// echoed to a sink (stderr by default, a file, or nothing).
class Log {
  public:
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

    const std::vector<std::string>& lines() const { return lines_; }
    /// Whether any line equals message exactly.
    bool contains(std::string_view message) const;
    /// How many lines equal message exactly.
    int count(std::string_view message) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
    std::FILE* sink_ = stderr;
    bool ownsSink_ = false;
};

}  // namespace engine
