#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;

/// Keeps the log readable when one place fails again and again (a frame step that misses a
/// reference every frame): the first error is written as it comes, later ones of the same text
/// from the same place in the same or the next frame are only counted, and when the place stops
/// failing, or fails with another text, one line "PLACE: WHAT … repeated N times" says how many
/// more there were. Sits in front of the log; the log itself keeps every line written to it.
class LogRepeats {
  public:
    explicit LogRepeats(Log& log) : log_(log) {}

    /// An error of `place` ("Error in CameraCtrl.onFrame on 'Camera Rig'") in frame `frame`.
    void report(std::string_view place, std::string_view what, long frame);
    /// Called once at the end of each frame: places that did not fail in it write their repeat
    /// line and are forgotten.
    void endFrame(long frame);
    /// Writes every pending repeat line (the game is closing).
    void flush();

  private:
    struct Failing {
        std::string what;
        long lastFrame;
        int repeats;
    };
    void writeRepeats(const std::string& place, const Failing& failing);

    Log& log_;
    std::map<std::string, Failing, std::less<>> failing_;
};

}  // namespace engine
