#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Vec.h"

namespace engine {

class Input;

/// Writes what one frame of input latched as lines of an input track (InputScript's format):
/// the frame's time step, keys and pad buttons as press / release / tap, the primary pointer as
/// hold / pointer /
/// lift / click, its game-view pixels scaled to the track's picture size. The one writer of
/// recorded tracks, for the file a window session records and for the runs the game keeps.
class TrackWriter {
  public:
    /// viewSize tells the size of the game view in pixels at the moment (the window may be
    /// resized); pointer positions are scaled from it to trackSize.
    TrackWriter(const Input& input, std::function<Vec2()> viewSize, Vec2 trackSize);

    /// The frame's step line, then what its input changed.
    void writeFrame(std::ostream& out, long frame, float step);
    /// What the frame's input changed (keys and pointer), without its step.
    void writeInput(std::ostream& out, long frame);
    /// A press of every key and pad button held at the moment but not pressed in this frame (what a
    /// scene that has just loaded finds held).
    void writeHeldKeys(std::ostream& out, long frame) const;
    /// Only the frame's step line.
    static void writeStep(std::ostream& out, long frame, float step);

    /// Enough digits that a float reads back as the same float.
    static std::string exact(float value);

  private:
    void writeKeys(std::ostream& out, long frame) const;
    void writePointer(std::ostream& out, long frame);

    const Input& input_;
    std::function<Vec2()> viewSize_;
    Vec2 trackSize_;
    Vec2 lastPointer_{-1, -1};
};

}  // namespace engine
