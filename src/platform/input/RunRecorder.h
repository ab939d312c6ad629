#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/Vec.h"
#include "platform/input/TrackWriter.h"

namespace engine {

class Input;
struct GameTime;

/// Keeps, in memory, the input track of the scene being played since it loaded: every frame's
/// time step and what the input did, its frames counted from the scene's first, so that the
/// scene played headless on the track (`--scene NAME --input FILE`) repeats the play. While the
/// input plays a script the track holds the script's lines as they took effect; otherwise what
/// the player did (keys and pointer, as the window's recorder writes them; keys still held when
/// the scene loaded are pressed on its first frame). An engine System added after the Input.
///
/// A run can go on across a load of its own scene (a level started again after a death, from
/// its checkpoint): told so before the load (continueAcrossNextLoad), the recorder keeps the
/// track and begins a part of it with a line `scene NAME`, whose lines count from that load as
/// an input track's parts do, while the steps, which name frames of the whole run, stay on top.
/// The track then replays the whole attempt, death and all.
class RunRecorder : public System {
  public:
    RunRecorder(Input& input, const GameTime& clock, std::function<Vec2()> viewSize,
                Vec2 trackSize);

    void beginFrame() override;
    void sceneLoaded(const Scene& scene) override;
    /// The next load, when it loads the scene of this run again, goes on with the run.
    void continueAcrossNextLoad() { continues_ = true; }

    /// The run's track so far.
    std::string track() const { return steps_.str() + lines_.str(); }
    /// Frames of the run so far (across the loads it went on over), and their game seconds.
    long frames() const { return frames_; }
    double seconds() const { return seconds_; }

  private:
    /// The frame about to run, counted from the latest load of the run's scene.
    long frameNow() const;

    Input& input_;
    const GameTime& clock_;
    TrackWriter writer_;
    std::ostringstream steps_;
    std::ostringstream lines_;
    std::vector<std::string> scriptLinesOfFrame_;
    std::string scene_;
    bool continues_ = false;
    long runFrame_ = 0;   // the frame count at the run's first load
    long loadFrame_ = 0;  // at its latest
    long frames_ = 0;
    double seconds_ = 0;
};

}  // namespace engine
