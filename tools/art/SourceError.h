#pragma once

#include <stdexcept>
#include <string>

// A fault in a picture or sound source. The message reads "file:line: what is wrong", the form
// compilers use, so a build log points straight at the line to fix. Line 0 means the file itself
// (it could not be opened, or something is missing from it as a whole).
class SourceError : public std::runtime_error {
  public:
    SourceError(const std::string& file, int line, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }

  private:
    std::string file_;
    int line_;
};
