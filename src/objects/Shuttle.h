#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

/// What the moving platform and the dragon share: a shuttle that heads for `startPos`, then goes
/// back and forth between `pos1` and `pos2`, at `speed` units per second, never past its target.
/// The ends are read afresh every frame, so an end that moves drags the path with it. A start
/// that is neither end is where the shuttle stays. Each time it arrives at an end it waits there
/// `endPause` seconds of game time before it turns back (a rider can step off and on); one that
/// starts on an end leaves at once.
class Shuttle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    /// Units per second; 0 keeps it still.
    float speed = 0;
    /// The first target.
    engine::Ref<engine::GameObject> startPos;
    /// Seconds it waits at an end it arrives at; 0 turns back in the same frame.
    float endPause = 0;

  protected:
    /// Makes the start the target.
    void aimAtStart();
    /// One frame of travel: while it waits at an end, nothing; else at an end, the other end
    /// becomes the target; then a step towards the target, and a wait if that step reaches an
    /// end.
    void travel();

    template <class T>
    static void describeShuttle(engine::Describer<T>& d) {
        using Place = engine::Ref<engine::GameObject> T::*;
        d.field("pos1", static_cast<Place>(&Shuttle::pos1))
            .field("pos2", static_cast<Place>(&Shuttle::pos2))
            .field("speed", static_cast<float T::*>(&Shuttle::speed))
            .field("startPos", static_cast<Place>(&Shuttle::startPos))
            .field("endPause", static_cast<float T::*>(&Shuttle::endPause));
    }

  private:
    /// Within 0.00001 units of each other.
    static bool samePlace(engine::Vec3 a, engine::Vec3 b);
    /// On `pos1` or `pos2` where they are now.
    bool atAnEnd(engine::Vec3 place) const;

    engine::Vec3 nextPos{};
    /// Game time when the wait at an end is over.
    double leaveAt = 0;
};
