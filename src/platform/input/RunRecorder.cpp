/*
 * Builds a track in two buffers: time steps numbered through the whole run, and action lines
 * numbered from the latest load. Script lines arrive through the callback and wait until
 * beginFrame writes them; a load starts both buffers afresh unless the run goes on.
 */
#include "platform/input/RunRecorder.h"

#include "platform/core/GameTime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace engine {

RunRecorder::RunRecorder(Input& input, const GameTime& clock, std::function<Vec2()> viewSize,
                         Vec2 trackSize)
    : input_(input), clock_(clock), writer_(input, std::move(viewSize), trackSize) {
    runFrame_ = loadFrame_ = clock_.frameCount;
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
    // The frame count of the load itself gives 0 and is not recorded.
    if (frame < 1) return;
    frames_ = clock_.frameCount - runFrame_;
    seconds_ += clock_.unscaledDeltaTime;
    TrackWriter::writeStep(steps_, frames_, clock_.unscaledDeltaTime);
    if (input_.playsScript()) {
        for (const std::string& line : scriptLinesOfFrame_) lines_ << line << '\n';
    } else {
        if (frame == 1) writer_.writeHeldKeys(lines_, frame);
        writer_.writeInput(lines_, frame);
    }
    scriptLinesOfFrame_.clear();
}

void RunRecorder::sceneLoaded(const Scene& scene) {
    loadFrame_ = clock_.frameCount;
    scriptLinesOfFrame_.clear();
    const bool goesOn = continues_ && scene.name() == scene_;
    // Spent by any load, even one of another scene.
    continues_ = false;
    // runFrame_ stays put here: loaded at 100 and again at 150, frame count 153 writes step 53 but
    // lines of frame 3.
    if (goesOn) {
        lines_ << "scene " << scene_ << '\n';
        return;
    }
    scene_ = scene.name();
    runFrame_ = loadFrame_;
    steps_.str("");
    lines_.str("");
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace engine
