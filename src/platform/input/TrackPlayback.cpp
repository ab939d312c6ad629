/*
 * Holds the state of a played-back input track and turns the engine's running frame count into the
 * track's own frame numbers. play stores the track and gives it to the input, sceneLoaded fixes
 * the frame where numbering starts, and stepOfNextFrame and framesPlayed subtract that origin. A
 * playback finishes through stop, which also stops the input's script, or through endFrame, which
 * leaves the script alone.
 */
#include "platform/input/TrackPlayback.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Notices.h"

namespace engine {

namespace {

constexpr float paceNoticeSeconds = 1.5f;

}  // namespace

TrackPlayback::TrackPlayback(Engine& engine, Input& input) : engine_(engine), input_(input) {}

void TrackPlayback::play(const InputScript& track, std::function<void()> onEnd) {
    // Whatever the script before it held (a menu's track) is let go, as the player's keys are.
    input_.stopScript();
    input_.releaseDevices();
    input_.playScriptFromNextLoad(track);
    track_ = track;
    onEnd_ = std::move(onEnd);
    // Without an origin the track is set up but not started: framesPlayed gives 0 and
    // stepOfNextFrame gives its fallback until sceneLoaded runs.
    originFrame_.reset();
    handBackAfter_.reset();
    framesPerDraw_ = 1;
    paused_ = false;
}

void TrackPlayback::playThenHandBack(const InputScript& track) {
    play(track, [this] { stop(); });
    long last = 0;
    for (const InputScript::Line& line : track.lines()) {
        // handBackAfter_ stays empty as play left it, so endFrame does not end this track by frame
        // number.
        if (line.byTime || line.action == InputScript::Action::Scene) return;
        last = std::max(last, line.frame);
    }
    handBackAfter_ = last;
}

void TrackPlayback::endFrame() {
    // What the track's last lines hold (a run to the right) it holds on, as in a headless run.
    if (track_ && handBackAfter_ && framesPlayed() > *handBackAfter_) handBack();
}

void TrackPlayback::stop() {
    if (!track_) return;
    input_.stopScript();
    handBack();
}

void TrackPlayback::handBack() {
    track_.reset();
    onEnd_ = nullptr;
    takesPointer_ = nullptr;
    originFrame_.reset();
    handBackAfter_.reset();
    paused_ = false;
    framesPerDraw_ = 1;
}

float TrackPlayback::stepOfNextFrame(float otherwise) const {
    if (!track_ || !originFrame_) return otherwise;
    // The frame about to run is one past the count: with origin 100 and frameCount 100, the track
    // is asked for frame 1.
    return track_->stepOf(engine_.time().frameCount + 1 - *originFrame_, otherwise);
}

long TrackPlayback::framesPlayed() const {
    return originFrame_ ? engine_.time().frameCount - *originFrame_ : 0;
}

void TrackPlayback::setSpeed(int framesPerDraw) {
    framesPerDraw_ = framesPerDraw == 2 || framesPerDraw == 4 ? framesPerDraw : 1;
    paused_ = false;
    showPace();
}

void TrackPlayback::togglePause() {
    paused_ = !paused_;
    showPace();
}

void TrackPlayback::end() {
    // Moved out before the call because onEnd may call stop, which clears onEnd_ while it would
    // still be running.
    if (auto onEnd = std::move(onEnd_)) {
        onEnd_ = nullptr;
        onEnd();
    }
}

void TrackPlayback::showPace() const {
    if (auto* notices = engine_.system<Notices>())
        notices->show(paused_ ? "paused" : std::to_string(framesPerDraw_) + "\u00d7 speed",
                      paceNoticeSeconds);
}

void TrackPlayback::sceneLoaded(const Scene&) {
    // Only the first load after play sets the origin; later scene changes leave the numbering
    // running on.
    if (track_ && !originFrame_) originFrame_ = engine_.time().frameCount;
}

}  // namespace engine
