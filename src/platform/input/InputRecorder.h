#pragma once
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/System.h"
#include "platform/core/Vec.h"
#include "platform/input/TrackWriter.h"

namespace engine {

class Input;
struct GameTime;

/// Writes what the player does in the window as an input track (InputScript's format), frame
/// by frame with each frame's time step, so that a headless run of the same scene replays the
/// session to the frame: keys as press / release / tap, the primary pointer as hold / pointer /
/// lift / click, its game-view pixels scaled to the track's picture size (a window of any size
/// records for the headless picture). An engine System added after the
/// Input, so it reads the state each frame latched. The track is flushed every second of
/// frames and when the recorder goes (the window closing), so a crash loses little.
class InputRecorder : public System {
  public:
    /// Opens (truncates) the file; throws std::runtime_error naming it when it cannot.
    /// viewSize tells the size of the game view in pixels at the moment (the window may be
    /// resized); pointer positions are scaled from it to trackSize.
    InputRecorder(const Input& input, const GameTime& clock, const std::string& path,
                  const std::string& scene, std::function<Vec2()> viewSize, Vec2 trackSize);
    ~InputRecorder() override;

    void beginFrame() override;

  private:
    const GameTime& clock_;
    std::ofstream out_;
    TrackWriter writer_;
    long firstFrame_ = -1;
};

}  // namespace engine
