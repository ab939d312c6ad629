/*
 * Sends each message to the current sink, flushed at once, and then to the tail in memory. A
 * change of sink goes through silence(), which closes only a file opened by this object.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace engine {

Log::Log() = default;

Log::~Log() {
    silence();
}

void Log::write(std::string_view message) {
    std::string line(message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    if (sink_) {
        std::fputs(line.c_str(), sink_);
        std::fputc('\n', sink_);
        std::fflush(sink_);
    }
    if (lines_.size() == 2 * keptLines)  // forget the older half at once: cheap per line
        lines_.erase(lines_.begin(), lines_.begin() + keptLines);
    lines_.push_back(std::move(line));
    ++written_;
}

void Log::echoToStderr() {
    silence();
    sink_ = stderr;
}

bool Log::echoToFile(const std::string& path) {
    // Opened before the old sink is dropped, so a failed open leaves the current echo running.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    silence();
    sink_ = file;
    ownsSink_ = true;
    return true;
}

void Log::silence() {
    if (ownsSink_ && sink_) std::fclose(sink_);
    sink_ = nullptr;
    ownsSink_ = false;
}

bool Log::contains(std::string_view message) const {
    // Kept lines have had their breaks replaced, so a message containing '\n' matches none.
    return std::find(lines_.begin(), lines_.end(), message) != lines_.end();
}

int Log::count(std::string_view message) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), message));
}

}  // namespace engine
