/*
 * Keeps live particles in a vector, which advance moves, ages and thins out, and which worldBounds
 * and draw only read. While enabled, the emitter is registered with the render system, whose
 * lateFrame calls advance. Bursts come from play and from each new loop, the steady flow from
 * advance; all go through emit, which draws on one random state per object. Stopping changes only
 * the emitting flag, so advance goes on moving what is already out.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ColorMath.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void ParticleSystem::onCreate() {
    // A zero state would stay zero through every shift and xor in random01, so seed 0 is replaced
    // by 1.
    random_ = seed_ ? seed_ : 1;
    if (playOnCreate_) play();
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (auto* system = engine().system<RenderSystem>()) system->add(*this);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    if (auto* system = engine().system<RenderSystem>()) system->remove(*this);
}

void ParticleSystem::play() {
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    emit(count_);
}

void ParticleSystem::stop() {
    emitting_ = false;
}

float ParticleSystem::random01() {
    // xorshift32: small, fast and the same on every machine.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    return (random_ >> 8) / 16777216.0f;
}

void ParticleSystem::emit(int howMany) {
    const Vec2 origin = transform().position().xy();
    for (int i = 0; i < howMany; ++i) {
        // With direction 90 and spread 360 the angle runs from -90 up to 270 degrees. Each
        // particle takes two random numbers, angle before speed; changing that order changes what
        // a given seed produces.
        const float degrees = direction_ + (random01() - 0.5f) * spread_;
        const float speed = minSpeed_ + (maxSpeed_ - minSpeed_) * random01();
        const float radians = degrees * 3.14159265f / 180.0f;
        particles_.push_back({origin, {std::cos(radians) * speed, std::sin(radians) * speed}});
    }
}

void ParticleSystem::advance(float deltaTime) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // Velocity changes before position, so this step's gravity already counts in this step's
        // movement.
        p.velocity.y -= gravity_ * deltaTime;
        p.position = p.position + p.velocity * deltaTime;
    }
    // Old particles go before new ones are emitted, so new ones start at age 0 on the emitter and
    // first move in the next call.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime_; });
    if (!emitting_) return;
    emitTime_ += deltaTime;
    emitCarry_ += rate_ * deltaTime;
    // Only whole particles are emitted and the fraction is kept: at rate 10 and steps of 0.25 s,
    // the carry reaches 2.5 and emits 2, then 3.0 and emits 3.
    const int due = static_cast<int>(emitCarry_);
    emitCarry_ -= due;
    emit(due);
    if (emitTime_ < duration_) return;
    if (loop_) {
        // Subtracting keeps the overshoot, so loops do not drift: with duration 1, a time of 1.05
        // continues from 0.05.
        emitTime_ -= duration_;
        emit(count_);
    } else {
        emitting_ = false;
    }
}

Rect ParticleSystem::worldBounds() const {
    if (particles_.empty()) return {};
    Vec2 low = particles_.front().position, high = low;
    for (const Particle& p : particles_) {
        low = {std::min(low.x, p.position.x), std::min(low.y, p.position.y)};
        high = {std::max(high.x, p.position.x), std::max(high.y, p.position.y)};
    }
    // Positions are the centres of squares, so half the larger of the two sizes covers a particle
    // at any age.
    const float margin = std::max(startSize_, endSize_) / 2;
    return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin,
            high.y - low.y + 2 * margin};
}

void ParticleSystem::draw(Painter& painter) const {
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / lifetime_, 0.0f, 1.0f);
        const float size = startSize_ + (endSize_ - startSize_) * t;
        const Color color = multiply(mix(startColor_, endColor_, t), material().color);
        painter.fillRect({p.position.x - size / 2, p.position.y - size / 2, size, size}, color);
    }
}

void ParticleSystem::describe(Describer<ParticleSystem>& d) {
    describeRenderer(d);
    d.field("count", &ParticleSystem::count_)
        .field("rate", &ParticleSystem::rate_)
        .field("duration", &ParticleSystem::duration_)
        .field("loop", &ParticleSystem::loop_)
        .field("lifetime", &ParticleSystem::lifetime_)
        .field("minSpeed", &ParticleSystem::minSpeed_)
        .field("maxSpeed", &ParticleSystem::maxSpeed_)
        .field("direction", &ParticleSystem::direction_)
        .field("spread", &ParticleSystem::spread_)
        .field("gravity", &ParticleSystem::gravity_)
        .field("startColor", &ParticleSystem::startColor_)
        .field("endColor", &ParticleSystem::endColor_)
        .field("startSize", &ParticleSystem::startSize_)
        .field("endSize", &ParticleSystem::endSize_)
        .field("playOnCreate", &ParticleSystem::playOnCreate_)
        .field("seed", &ParticleSystem::seed_);
}

}  // namespace engine
