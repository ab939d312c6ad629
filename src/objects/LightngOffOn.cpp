/*
 * Blinks an object through a chain that restarts itself: OnBolt switches it off and starts the
 * routine, which switches it on and schedules DelayRepeat, which calls OnBolt again.
 */
#include "objects/LightngOffOn.h"

namespace {

/// Seconds of game time the flash stays off, and then on.
constexpr float offSeconds = 2.5f;
constexpr float onSeconds = 2.5f;

}  // namespace

void LightngOffOn::onFirstFrame() {
    OnBolt();
}

void LightngOffOn::OnBolt() {
    On->setActive(false);
    startRoutine(DelayOnOff());
}

engine::Routine LightngOffOn::DelayOnOff() {
    co_await wait(offSeconds);
    On->setActive(true);
    // DelayRepeat is named by a string, so renaming it also means changing its operation in
    // describe.
    invoke("DelayRepeat", onSeconds);
}

void LightngOffOn::DelayRepeat() {
    OnBolt();
}

void LightngOffOn::describe(engine::Describer<LightngOffOn>& d) {
    d.field("On", &LightngOffOn::On)
        .operation("OnBolt", &LightngOffOn::OnBolt)
        .operation("DelayOnOff", &LightngOffOn::DelayOnOff)
        .operation("DelayRepeat", &LightngOffOn::DelayRepeat);
}
