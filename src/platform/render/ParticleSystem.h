#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

/// A simple emitter of coloured squares: a burst of `count` particles at start and `rate` more
/// per second for `duration` seconds (again and again when looping), each living `lifetime`
/// seconds, leaving the emitter at a speed drawn from [minSpeed, maxSpeed] in a direction
/// within `spread` degrees of `direction`, falling with `gravity`, fading from startColor to
/// endColor and from startSize to endSize. Particles live in world space: moving the emitter
/// does not carry the particles already out. Runs on game time; the random stream is seeded
/// per system, so a run repeats exactly.
///
/// Scene data: {"count", "rate", "duration", "loop", "lifetime", "minSpeed", "maxSpeed",
/// "direction" (degrees, 90 = up), "spread" (degrees), "gravity" (units/s², down),
/// "startColor", "endColor", "startSize", "endSize" (world units), "playOnCreate", "seed",
/// plus the Renderer fields}.
class ParticleSystem : public Renderer {
  public:
    /// Starts emitting from the beginning of the duration (particles already out stay).
    void play();
    /// Stops emitting; particles already out live on.
    void stop();
    /// Emitting, or any particle still alive. An emitter that has finished and whose last
    /// particle has died is no longer alive (its effect object may then remove itself).
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Advances by deltaTime seconds of game time; called by the render system once per frame.
    void advance(float deltaTime);

    Rect worldBounds() const override;
    void draw(Painter& painter) const override;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Describer<ParticleSystem>& d);

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    void emit(int howMany);
    float random01();

    int count_ = 10;
    float rate_ = 0;
    float duration_ = 1;
    bool loop_ = false;
    float lifetime_ = 1;
    float minSpeed_ = 1, maxSpeed_ = 2;
    float direction_ = 90, spread_ = 360;
    float gravity_ = 0;
    Color startColor_, endColor_{1, 1, 1, 0};
    float startSize_ = 0.2f, endSize_ = 0.1f;
    bool playOnCreate_ = true;
    std::uint32_t seed_ = 1;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitCarry_ = 0;
    std::uint32_t random_ = 1;
};

}  // namespace engine
