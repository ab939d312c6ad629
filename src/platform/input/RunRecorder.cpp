#include "platform/input/RunRecorder.h"

#include "platform/core/GameTime.h"
#include "platform/input/Input.h"

namespace engine {

RunRecorder::RunRecorder(Input& input, const GameTime& clock, std::function<Vec2()> viewSize,
                         Vec2 trackSize)
    : input_(input), clock_(clock), writer_(input, std::move(viewSize), trackSize) {
    loadFrame_ = clock_.frameCount;
    input_.onScriptLine([this](const InputScript::Line& line) {
        if (std::string text = InputScript::textOf(line, frameNow()); !text.empty())
            scriptLinesOfFrame_.push_back(std::move(text));
    });
}

long RunRecorder::frameNow() const {
    return clock_.frameCount - loadFrame_;
}

void RunRecorder::beginFrame() {
    const long frame = frameNow();
    if (frame < 1) return;
    frames_ = frame;
    seconds_ += clock_.unscaledDeltaTime;
    if (input_.playsScript()) {
        TrackWriter::writeStep(track_, frame, clock_.unscaledDeltaTime);
        for (const std::string& line : scriptLinesOfFrame_) track_ << line << '\n';
    } else {
        if (frame == 1) writer_.writeHeldKeys(track_, frame);
        writer_.writeFrame(track_, frame, clock_.unscaledDeltaTime);
    }
    scriptLinesOfFrame_.clear();
}

void RunRecorder::sceneLoaded(const Scene&) {
    loadFrame_ = clock_.frameCount;
    track_.str("");
    scriptLinesOfFrame_.clear();
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace engine
