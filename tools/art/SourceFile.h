#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SourceLine.h"

// A text source split into its meaningful lines. A comment starts at a '#' standing alone as a
// word ("# a note") and runs to the end of the line, so colours such as "#2a1f2d" stay words;
// blank lines and comment-only lines are dropped.
class SourceFile {
  public:
    // Throws SourceError (line 0) when the file cannot be read.
    static SourceFile read(const std::filesystem::path& path);
    // The same from text in memory; name is used in error messages.
    static SourceFile parse(const std::string& name, const std::string& text);

    const std::string& name() const { return name_; }
    const std::vector<SourceLine>& lines() const { return lines_; }

  private:
    std::string name_;
    std::vector<SourceLine> lines_;
};
