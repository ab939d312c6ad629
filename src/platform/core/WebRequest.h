#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A request for a file packaged with the application, given as a path or a file:// address.
/// On phones packaged files can only be read this way; on the desktop it reads the file. The
/// request completes inside send(); callers that poll isDone() see it done at once.
class WebRequest {
  public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    void send();
    bool isDone() const { return done_; }
    /// Done without an error.
    bool succeeded() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; }
    /// What the request delivered (empty on failure).
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::string url_;
    bool done_ = false;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
