/*
 * Runs timed value changes: start queues one, and update moves it forward and hands the current
 * value to its callback. Cancelling or finishing a tween only marks it, and marked entries leave
 * the list at the end of update, so a callback may start or cancel tweens during the walk. The
 * shared Lifetime tells update when a target is gone, after which its callback is no longer run.
 */
#include "platform/core/TweenSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

float ease(Easing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::OutQuad:
            return t * (2 - t);
        case Easing::InQuad:
            return t * t;
        // The halves meet at t = 0.5: the second gives -1 + (4 - 1) * 0.5 = 0.5, the same as 2 *
        // 0.25.
        case Easing::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    }
    return t;
}

void TweenSystem::start(const Object& target, std::string channel, Vec3 from, Vec3 to,
                        float duration, Apply apply, Easing easing) {
    cancel(target, channel);
    tweens_.push_back({&target, target.lifetime(), std::move(channel), from, to,
                       std::max(0.0f, duration), 0, std::move(apply), easing});
}

// The callback can hold a bare pointer because the transform lives inside the object, whose
// lifetime update checks before each call.
void TweenSystem::moveTo(GameObject& object, Vec3 to, float duration, Easing easing) {
    Transform* transform = &object.transform();
    start(
        object, "position", transform->position(), to, duration,
        [transform](Vec3 v) { transform->setPosition(v); }, easing);
}

void TweenSystem::cancel(const Object& target, std::string_view channel) {
    for (Tween& t : tweens_)
        if (t.target == &target && (channel.empty() || t.channel == channel)) t.cancelled = true;
}

bool TweenSystem::isTweening(const Object& target, std::string_view channel) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return !t.cancelled && t.life->alive && t.target == &target &&
               (channel.empty() || t.channel == channel);
    });
}

void TweenSystem::update(float deltaTime) {
    // A tween applied here may start another; it joins the list and runs from the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.cancelled || !t.life->alive) continue;
        t.elapsed += deltaTime;
        // A zero duration completes on the first update, without a division by zero.
        const float progress = t.duration <= 0 ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
        const float k = ease(t.easing, progress);
        const Vec3 value = progress >= 1.0f ? t.to : t.from + (t.to - t.from) * k;
        Apply apply = t.apply;  // the call may grow the list
        apply(value);
        // Indexed afresh, since t may dangle once the callback has grown the list.
        if (progress >= 1.0f) tweens_[i].cancelled = true;
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.cancelled || !t.life->alive; });
}

}  // namespace engine
