/*
 * Passes the first error of a run to the log and counts the repeats per place. The count is
 * written when the run ends: by report() on another text or a gap, by endFrame() after a frame
 * without the failure, or by flush().
 */
#include "platform/core/LogRepeats.h"

#include "platform/core/Log.h"

namespace engine {

void LogRepeats::report(std::string_view place, std::string_view what, long frame) {
    auto it = failing_.find(place);
    // A failure in frame 7 continues a run last seen in frame 6 or 7, but not one from frame 5.
    if (it != failing_.end() && it->second.what == what && it->second.lastFrame >= frame - 1) {
        ++it->second.repeats;
        it->second.lastFrame = frame;
        return;
    }
    // The old run's count goes out before the new error, which keeps the log in order.
    if (it != failing_.end()) writeRepeats(it->first, it->second);
    log_.write(std::string(place) + ": " + std::string(what));
    failing_.insert_or_assign(std::string(place), Failing{std::string(what), frame, 0});
}

void LogRepeats::endFrame(long frame) {
    for (auto it = failing_.begin(); it != failing_.end();) {
        if (it->second.lastFrame >= frame) {
            ++it;
            continue;
        }
        writeRepeats(it->first, it->second);
        it = failing_.erase(it);
    }
}

void LogRepeats::flush() {
    for (const auto& [place, failing] : failing_) writeRepeats(place, failing);
    failing_.clear();
}

void LogRepeats::writeRepeats(const std::string& place, const Failing& failing) {
    // A single failure was already written in full by report().
    if (failing.repeats == 0) return;
    log_.write(place + ": " + failing.what + " \u2026 repeated " + std::to_string(failing.repeats) +
               (failing.repeats == 1 ? " time" : " times"));
}

}  // namespace engine
