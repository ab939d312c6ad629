#include "platform/input/TrackPlayback.h"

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
    originFrame_.reset();
    framesPerDraw_ = 1;
    paused_ = false;
}

void TrackPlayback::stop() {
    if (!track_) return;
    input_.stopScript();
    track_.reset();
    onEnd_ = nullptr;
    takesPointer_ = nullptr;
    originFrame_.reset();
    paused_ = false;
    framesPerDraw_ = 1;
}

float TrackPlayback::stepOfNextFrame(float otherwise) const {
    if (!track_ || !originFrame_) return otherwise;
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
    if (track_ && !originFrame_) originFrame_ = engine_.time().frameCount;
}

}  // namespace engine
