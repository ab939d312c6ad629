/*
 * Turns live input into track lines while the game runs: each beginFrame numbers the frame from
 * the recorder's first one, writes its time step, then the key changes and then the pointer. The
 * Input and the clock are held by reference and must outlive the recorder, whose destructor still
 * reads the clock.
 */
#include "platform/input/InputRecorder.h"

#include <cstdio>
#include <stdexcept>

#include "platform/core/GameTime.h"
#include "platform/input/Input.h"

namespace engine {

namespace {

/// Enough digits that a float reads back as the same float.
std::string exact(float value) {
    // Nine significant digits bring a 32-bit float back unchanged: 1/60 is written as
    // 0.0166666675.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

InputRecorder::InputRecorder(const Input& input, const GameTime& clock, const std::string& path,
                             const std::string& scene, std::function<Vec2()> viewSize,
                             Vec2 trackSize)
    : input_(input),
      clock_(clock),
      out_(path, std::ios::trunc),
      scene_(scene),
      viewSize_(std::move(viewSize)),
      trackSize_(trackSize) {
    if (!out_) throw std::runtime_error("cannot write the input track '" + path + "'");
    out_ << "# Paw Trials input track, recorded in the window from the scene '" << scene
         << "'.\n# Replay: pawtrials --headless --scene " << scene
         << " --frames N --input FILE (N: the frames named at the end)\n";
}

InputRecorder::~InputRecorder() {
    if (firstFrame_ >= 0) out_ << "# " << clock_.frameCount - firstFrame_ + 1 << " frames\n";
}

void InputRecorder::beginFrame() {
    if (firstFrame_ < 0) firstFrame_ = clock_.frameCount;
    // With the clock at 5 on the first call and at 64 now, this is track frame 60.
    const long frame = clock_.frameCount - firstFrame_ + 1;
    out_ << frame << " step " << exact(clock_.unscaledDeltaTime) << '\n';
    recordKeys(frame);
    recordPointer(frame);
    if (frame % 60 == 0) out_.flush();
}

void InputRecorder::recordKeys(long frame) {
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        const bool down = input_.keyDown(key), up = input_.keyUp(key);
        if (!down && !up) continue;
        const char* action = down && up ? "tap" : down ? "press" : "release";
        out_ << frame << ' ' << action << ' ' << nameOf(key) << '\n';
    }
}

void InputRecorder::recordPointer(long frame) {
    const Vec2 view = viewSize_();
    const Vec2 pixels = input_.pointerPosition();
    // A pointer at x 400 in a view 800 wide is written as 800 for a track 1600 wide. A view
    // without size keeps raw pixels, which avoids a division by zero.
    const Vec2 at{view.x > 0 ? pixels.x * trackSize_.x / view.x : pixels.x,
                  view.y > 0 ? pixels.y * trackSize_.y / view.y : pixels.y};
    const std::string where = exact(at.x) + " " + exact(at.y);
    if (input_.pointerDown() && input_.pointerUp()) {
        out_ << frame << " click " << where << '\n';
    } else if (input_.pointerDown()) {
        out_ << frame << " hold " << where << '\n';
    } else if (input_.pointerHeld() && (at.x != lastPointer_.x || at.y != lastPointer_.y)) {
        out_ << frame << " pointer " << where << '\n';
    } else if (input_.pointerUp()) {
        // A lift line carries no coordinates, so a move in the release frame needs its own pointer
        // line first.
        if (at.x != lastPointer_.x || at.y != lastPointer_.y)
            out_ << frame << " pointer " << where << '\n';
        out_ << frame << " lift\n";
    }
    lastPointer_ = at;
}

}  // namespace engine
