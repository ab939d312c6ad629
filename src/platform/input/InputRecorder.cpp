/*
 * Appends the input of each frame, with its time step, to a text track through the TrackWriter,
 * between a commented header and a closing comment with the frame count.
 */
#include "platform/input/InputRecorder.h"

#include <stdexcept>

#include "platform/core/GameTime.h"
#include "platform/input/Input.h"

namespace engine {

InputRecorder::InputRecorder(const Input& input, const GameTime& clock, const std::string& path,
                             const std::string& scene, std::function<Vec2()> viewSize,
                             Vec2 trackSize)
    : clock_(clock), out_(path, std::ios::trunc), writer_(input, std::move(viewSize), trackSize) {
    if (!out_) throw std::runtime_error("cannot write the input track '" + path + "'");
    out_ << "# Paw Trials input track, recorded in the window from the scene '" << scene
         << "'.\n# Replay: pawtrials --headless --scene " << scene
         << " --frames N --input FILE (N: the frames named at the end)\n";
}

InputRecorder::~InputRecorder() {
    // The first and last frames both count, hence the + 1: first 7 and last 9 make 3. Without any
    // frame no count is written.
    if (firstFrame_ >= 0) out_ << "# " << clock_.frameCount - firstFrame_ + 1 << " frames\n";
}

void InputRecorder::beginFrame() {
    if (firstFrame_ < 0) firstFrame_ = clock_.frameCount;
    const long frame = clock_.frameCount - firstFrame_ + 1;
    writer_.writeFrame(out_, frame, clock_.unscaledDeltaTime);
    if (frame % 60 == 0) out_.flush();
}

}  // namespace engine
