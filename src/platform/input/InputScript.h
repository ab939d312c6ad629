#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace engine {

/// A line of an input script that cannot be read; what() is "SOURCE:LINE: WHAT".
class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A recorded track of input for headless runs and tests: one timed action per line.
///
///     # comment; blank lines are skipped
///     <when> <action> [arguments]
///
/// `when` is a frame number (`12`: the 12th frame of the run, counting from 1) or a game time in
/// seconds (`1.5s`: the first frame whose game time has reached 1.5 s). Actions:
///
///     press NAME        hold a button ("Jump", "Fire1"), a key ("Escape", "Left", "A") or a
///                       game pad's button ("PadSouth", "PadDpadRight", "PadStart")
///     release NAME      let it go
///     tap NAME          press it in this frame and release it in the next
///     axis NAME VALUE   hold an axis ("Horizontal") at VALUE, -1 to 1, until changed
///     pointer X Y       move the pointer to a screen point (pixels)
///     click X Y         move the pointer there and press the primary button for one frame
///     hold X Y          move the pointer there and hold the primary button down...
///     lift              ...until this line lets it go (a held on-screen control)
///     touch X Y         a one-frame touch at a screen point (also the primary pointer)
///     step SECONDS      the frame lasts SECONDS (a recorded track; only with a frame number)
///
/// A line `scene NAME` (no `when`) makes one track of the tracks of several scenes, each a part
/// that begins with such a line: the part waits for scene NAME to be loaded (after the part
/// before it began) and counts its frames and seconds from that load, so `10 tap Jump` in it is
/// the scene's 10th frame wherever in the run the scene came, with nothing held (what the part
/// before it held is let go); and that load ends the part before it, whose lines still waiting
/// are dropped (a part may press on until its scene gives way). Steps name frames of the run
/// and stay before the first such line.
///
/// Lines take effect at the start of their frame, in file order. A headless run gives each
/// frame the time step its track names, and 1/60 s to the frames it names none for.
class InputScript {
  public:
    /// How long a frame lasts whose step its track does not name.
    static constexpr float defaultStep = 1.0f / 60.0f;

    enum class Action { Press, Release, Tap, Axis, Pointer, Click, Hold, Lift, Touch, Step, Scene };
    struct Line {
        int number;  // in the source, from 1
        bool byTime;
        long frame;
        double seconds;
        Action action;
        std::string name;  // button, key, axis or scene
        float value = 0;   // axis value; frame seconds
        Vec2 point;        // screen pixels
    };

    /// The latest frame and time a line may name, and how far from the origin a screen point
    /// may lie (pixels): beyond them a line is refused, as are NaN and infinite numbers.
    static constexpr long latestFrame = 1'000'000'000;
    static constexpr double latestSeconds = 10'000'000;
    static constexpr float farthestPoint = 1'000'000;

    /// Reads a script; names are checked when it is played. Throws InputScriptError for a
    /// malformed line, naming source and line number.
    static InputScript parse(std::string_view text, const std::string& source);
    /// Reads the file at path; throws InputScriptError when it cannot be read (no such file, a
    /// folder, a name holding a NUL byte).
    static InputScript load(const std::string& path);
    /// A word of a track quoted for a message ('Jump'), a long one cut short with "…".
    static std::string quoted(std::string_view word);
    /// An action line as a track writes it, at `frame` (a frame number from 1): it reads back as
    /// the same action. A 'scene' or 'step' line has no text of its own here (empty).
    static std::string textOf(const Line& line, long frame);

    const std::vector<Line>& lines() const { return lines_; }
    /// The time step the track gives a frame (counting from 1), or `otherwise`.
    float stepOf(long frame, float otherwise) const;
    const std::string& source() const { return source_; }

  private:
    std::string source_;
    std::vector<Line> lines_;
    std::map<long, float> steps_;
    bool followsScenes_ = false;  // a 'scene' line came
};

}  // namespace engine
