#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

/// A message that is not a valid save: malformed, truncated, of an unknown record type, with a
/// length that cannot fit, or whose root is not a GameData. what() reads "at byte N: REASON".
class SaveFileError : public std::runtime_error {
  public:
    SaveFileError(std::size_t offset, const std::string& reason)
        : std::runtime_error("at byte " + std::to_string(offset) + ": " + reason),
          offset_(offset) {}

    /// Where in the message the fault lies, in bytes from its start.
    std::size_t offset() const { return offset_; }

  private:
    std::size_t offset_;
};
