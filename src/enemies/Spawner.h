#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Routine.h"

/// The machine behind the timed spawners: one copy of a template at the spawner's position as
/// soon as it runs, then one every `spawnDelay` seconds of game time (plus up to a frame), for as
/// long as the spawner is active. What it makes is on its own from then on: the kill zone, its
/// own lifetime or the hero removes it. Each spawner class names its template field and its
/// spawn routine (started by name each time it is ready).
class Spawner : public engine::Behaviour {
  public:
    /// Seconds of game time between two copies.
    float spawnDelay = 0;

    void onFirstFrame() override;
    void onFrame() override;

    /// Seconds of game time until the next copy is made; 0 while one is due.
    float secondsToNextSpawn() const;

  protected:
    explicit Spawner(std::string routineName) : routineName_(std::move(routineName)) {}

    /// One spawn: a copy of `what` here, with no rotation, then the wait.
    engine::Routine spawn(const engine::ObjectTemplate& what);

    template <class T>
    static void describeRhythm(engine::Describer<T>& d) {
        d.field("spawnDelay", static_cast<float T::*>(&Spawner::spawnDelay));
    }

  private:
    /// Ready for the next copy.
    bool canSpawn = false;
    /// Game time of the last copy.
    double lastSpawn = 0;
    std::string routineName_;
};
