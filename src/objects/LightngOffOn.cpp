/*
 * Blinks a flash object in an endless cycle. Both the first frame and each repeat go through
 * startAt, which either begins the rest, ended by the DelayOnOff routine, or joins the lit half;
 * both ways lead to DelayRepeat, which starts again from zero.
 */
#include "objects/LightngOffOn.h"

#include <algorithm>
#include <cmath>

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {

/// Seconds of game time the flash stays off, and then on.
constexpr float offSeconds = 2.5f;
constexpr float onSeconds = 2.5f;
/// With reduced flashing the flash shows steady (no flicker) at this share of its opacity.
constexpr float reducedFlashOpacity = 0.3f;

}  // namespace

void LightngOffOn::onFirstFrame() {
    // Done once, outside the cycle, because toneDown multiplies the opacity and a repeat would dim
    // the flash further.
    if (PlayerSettings::reducedFlashingIn(engine().settings())) toneDown();
    const float cycle = offSeconds + onSeconds;
    const float into = std::fmod(phase, cycle);
    // fmod keeps the sign of `phase`: 7 gives 2, while -1 gives -1 and becomes 4, one second
    // before the flash goes off.
    startAt(into < 0 ? into + cycle : into);
}

void LightngOffOn::startAt(float into) {
    if (into < offSeconds) {
        // Dated back by the part already spent: at 1 s into the cycle, restLeft gives 1.5 s.
        restStart = time().time - into;
        On->setActive(false);
        startRoutine(DelayOnOff());
        return;
    }
    On->setActive(true);
    invoke("DelayRepeat", offSeconds + onSeconds - into);
}

void LightngOffOn::toneDown() {
    for (auto* animator : On->getComponents<engine::Animator>()) animator->setEnabled(false);
    for (auto* sprite : On->getComponents<engine::SpriteRenderer>()) {
        engine::Color color = sprite->color();
        color.a *= reducedFlashOpacity;
        sprite->setColor(color);
    }
}

void LightngOffOn::OnBolt() {
    startAt(0);
}

engine::Routine LightngOffOn::DelayOnOff() {
    co_await wait(restLeft());
    On->setActive(true);
    invoke("DelayRepeat", onSeconds);
}

void LightngOffOn::DelayRepeat() {
    OnBolt();
}

float LightngOffOn::secondsToStrike() const {
    return On->activeSelf() ? 0 : restLeft();
}

float LightngOffOn::restLeft() const {
    // Held at zero for when the rest has run out but the flash is not yet on.
    return std::max(0.0f, offSeconds - static_cast<float>(time().time - restStart));
}

void LightngOffOn::describe(engine::Describer<LightngOffOn>& d) {
    d.field("On", &LightngOffOn::On)
        .field("phase", &LightngOffOn::phase)
        .operation("OnBolt", &LightngOffOn::OnBolt)
        .operation("DelayOnOff", &LightngOffOn::DelayOnOff)
        .operation("DelayRepeat", &LightngOffOn::DelayRepeat);
}
