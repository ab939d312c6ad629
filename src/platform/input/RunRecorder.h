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
class RunRecorder : public System {
  public:
    RunRecorder(Input& input, const GameTime& clock, std::function<Vec2()> viewSize,
                Vec2 trackSize);

    void beginFrame() override;
    void sceneLoaded(const Scene& scene) override;

    /// The scene's track so far.
    std::string track() const { return track_.str(); }
    /// Frames of the scene so far, and their game seconds.
    long frames() const { return frames_; }
    double seconds() const { return seconds_; }

  private:
    long frameNow() const;

    Input& input_;
    const GameTime& clock_;
    TrackWriter writer_;
    std::ostringstream track_;
    std::vector<std::string> scriptLinesOfFrame_;
    long loadFrame_ = 0;
    long frames_ = 0;
    double seconds_ = 0;
};

}  // namespace engine
